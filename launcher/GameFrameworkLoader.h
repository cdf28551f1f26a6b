#pragma once

#include <platform/Object.h>
#include <platform/RefPtr.h>

// Where the game framework lies: the main bundle's path followed by "/Frameworks/GameFramework.framework".
platform::RefPtr<platform::Object> GameFrameworkPath();

// Finds the game framework in the main bundle, loads its code unless it is mapped already, and answers
// its shared instance, autoreleased, after handing it the executable's header if it has no application
// controller yet. Answers nil when the framework yields no instance; reports nothing.
platform::Object* LoadGameFramework();

#pragma once

#include <platform/Class.h>

#include <filesystem>
#include <string>

// The bundle messages, sent as the launcher sends them. Answers that arrive autoreleased need an open
// autorelease scope.
platform::Object* bundleWithPath(const std::string& path);
std::string bundlePathOf(platform::Object* bundle);
bool isLoaded(platform::Object* bundle);
bool load(platform::Object* bundle);
// The principal class, or nullptr; an answer that is no class fails the test.
const platform::Class* principalClassOf(platform::Object* bundle);

// Makes the bundle folder, parents included, and copies code into it as the bundle's code, named after
// the folder without its extension. Answers the folder.
std::filesystem::path makeBundle(const std::filesystem::path& folder, const std::filesystem::path& code);

#pragma once

#include <platform/Export.h>

// Opens an autorelease scope on the calling thread and answers its token.
extern "C" PLATFORM_API void* objc_autoreleasePoolPush();
// Closes the scope of the token, and every scope opened inside it that is still open, giving up what
// was autoreleased into them, newest first.
extern "C" PLATFORM_API void objc_autoreleasePoolPop(void* token);

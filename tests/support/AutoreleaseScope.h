#pragma once

#include <platform/AutoreleasePool.h>

// An autorelease scope open for the lifetime of the object, for answers that arrive autoreleased.
class AutoreleaseScope {
public:
    AutoreleaseScope() : token_(objc_autoreleasePoolPush()) {}
    ~AutoreleaseScope() { objc_autoreleasePoolPop(token_); }
    AutoreleaseScope(const AutoreleaseScope&) = delete;
    AutoreleaseScope& operator=(const AutoreleaseScope&) = delete;

private:
    void* token_;
};

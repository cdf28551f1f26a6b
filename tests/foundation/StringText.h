#pragma once

#include <platform/NSString.h>

#include <gtest/gtest.h>

#include <string>

// The text of a string object; anything else fails the test.
inline std::string textOf(const platform::Object* string)
{
    const platform::NSString* text = platform::NSString::from(string);
    if (!text) {
        ADD_FAILURE() << "expected a string";
        return {};
    }
    return text->text();
}

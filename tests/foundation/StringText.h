#pragma once

#include <platform/NSString.h>

#include <gtest/gtest.h>

#include <string>

// The text of a string object; anything else fails the test.
inline std::string textOf(const platform::Object* string)
{
    if (!string || &string->objectClass() != &platform::NSString::classObject()) {
        ADD_FAILURE() << "expected a string";
        return {};
    }
    return static_cast<const platform::NSString*>(string)->text();
}

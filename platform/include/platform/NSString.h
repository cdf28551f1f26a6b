#pragma once

#include <platform/Class.h>
#include <platform/Export.h>
#include <platform/RefPtr.h>

#include <string>

namespace platform {

// Immutable text, as UTF-8 bytes.
// Messages: -stringByAppendingString: (Object* string) -> Object*, a new string: the receiver
// immediately followed by the argument. A nil or non-string argument throws std::invalid_argument.
class PLATFORM_API NSString final : public Object {
public:
    static Class& classObject();
    static RefPtr<NSString> create(std::string text);
    // A string that lives as long as the process: its one reference is never given up.
    static NSString& constant(std::string text);

    // The object as a string, or nullptr when it is nil or no string.
    static const NSString* from(const Object* object);

    const std::string& text() const { return text_; }

private:
    explicit NSString(std::string text);
    Object* stringByAppendingString(Object* suffix) const;

    static Class& class_;
    std::string text_;
};

} // namespace platform

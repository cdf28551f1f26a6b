#pragma once

#include <platform/Export.h>

#include <string_view>

namespace platform {

// The name of a message, colons included ("setExecuteHeader:"). Selectors are interned: two with the
// same name are the same pointer, so comparing them is one instruction.
class PLATFORM_API Selector {
public:
    static Selector named(std::string_view name);

    const char* name() const { return name_; }
    friend bool operator==(Selector, Selector) = default;

private:
    explicit Selector(const char* name) : name_(name) {}
    const char* name_;
};

inline Selector sel(std::string_view name) { return Selector::named(name); }

} // namespace platform

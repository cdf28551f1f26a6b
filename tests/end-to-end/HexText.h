#pragma once

#include <string>
#include <string_view>

// Arbitrary bytes (spaces, line breaks, non-ASCII) as one word of hexadecimal digits, so that a report
// line stays one line whatever text it carries.
inline std::string toHex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        hex += digits[value >> 4];
        hex += digits[value & 0xf];
    }
    return hex;
}

inline std::string fromHex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

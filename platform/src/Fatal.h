#pragma once

namespace platform {

// Reports a misuse of the runtime that would otherwise corrupt memory or leak, then aborts.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char* format, ...);

} // namespace platform

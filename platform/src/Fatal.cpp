/*
 * Writes "platform runtime: ", the formatted message and a newline to standard error, then aborts;
 * it never returns.
 */
#include "Fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace platform {

void fatal(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("platform runtime: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
    std::abort();
}

} // namespace platform

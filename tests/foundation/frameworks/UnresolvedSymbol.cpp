// A framework that calls a function no image defines. With lazy binding it would load and fail only
// when the call is made; binding every symbol at load makes the load itself fail.
#include <platform/Export.h>

extern "C" int functionThatNoImageDefines();

extern "C" PLATFORM_API int callFunctionThatNoImageDefines()
{
    return functionThatNoImageDefines();
}

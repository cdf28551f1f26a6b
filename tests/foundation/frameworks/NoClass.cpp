// A framework with code but no class, so no principal class.
#include <platform/Export.h>

extern "C" PLATFORM_API int noClassFrameworkAnswer()
{
    return 42;
}

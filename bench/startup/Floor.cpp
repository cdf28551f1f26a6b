// The least a launcher can do: send the main-loop message straight to the game framework's instance,
// with no bundle lookup, no autorelease scope and no header hand-over.

#include <platform/Message.h>

extern "C" platform::Object* StartupBenchGameInstance();

int main(int argc, char* argv[])
{
    return platform::send<int>(StartupBenchGameInstance(), platform::sel("runUIApplicationMainWithArgc:argv:"),
                               argc, argv);
}

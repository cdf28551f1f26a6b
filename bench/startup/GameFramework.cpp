// The game framework of the start-up benchmark: the sample framework's classes and messages, with a main
// loop that comes straight back and prints nothing, so that a run measures only what happens before it.
// Its principal class is GameFramework; it answers these messages:
//   +getInstance -> Object*                          the shared instance
//   -appController -> Object*                        always nil: this main loop sets up no controller
//   -setExecuteHeader: (const void*) -> void         the executable's own header
//   -runUIApplicationMainWithArgc:argv: (int, char**) -> int   answers 0 at once
// The floor program reaches the shared instance through StartupBenchGameInstance, with no bundle lookup.

#include <platform/Class.h>

namespace {

using platform::ClassBuilder;
using platform::Object;

class GameFramework final : public Object {
public:
    static Object* getInstance()
    {
        static GameFramework* const shared = new GameFramework;
        return shared;
    }

    Object* appController() const { return nullptr; }
    void setExecuteHeader(const void* header) { executeHeader_ = header; }
    int runUIApplicationMain(int, char**) { return 0; }

private:
    GameFramework();

    const void* executeHeader_ = nullptr;
};

platform::Class& gameFrameworkClass = ClassBuilder<GameFramework>("GameFramework")
                                          .classMethod<&GameFramework::getInstance>("getInstance")
                                          .instanceMethod<&GameFramework::appController>("appController")
                                          .instanceMethod<&GameFramework::setExecuteHeader>("setExecuteHeader:")
                                          .instanceMethod<&GameFramework::runUIApplicationMain>(
                                              "runUIApplicationMainWithArgc:argv:")
                                          .define();

GameFramework::GameFramework() : Object(gameFrameworkClass) {}

} // namespace

extern "C" __attribute__((visibility("default"))) Object* StartupBenchGameInstance()
{
    return GameFramework::getInstance();
}

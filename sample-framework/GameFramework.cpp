// The sample game framework: the one the Game executable launches, and the shape a framework author
// copies. Its principal class is the first class it defines, GameFramework; it answers these messages:
//   +getInstance -> Object*                          the shared instance
//   -appController -> Object*                        nil until the main loop has set up a controller
//   -setExecuteHeader: (const void*) -> void         the executable's own header
//   -runUIApplicationMainWithArgc:argv: (int, char**) -> int   the application main loop

#include <platform/Class.h>
#include <platform/RefPtr.h>

#include <cstdio>
#include <cstring>

namespace {

using platform::ClassBuilder;
using platform::Object;

class AppController final : public Object {
public:
    AppController();
};

class GameFramework final : public Object {
public:
    static Object* getInstance()
    {
        static GameFramework* const shared = new GameFramework;
        return shared;
    }

    Object* appController() const { return appController_.get(); }
    void setExecuteHeader(const void* header) { executeHeader_ = header; }

    // A main loop this small comes straight back; a real game's would run until the player quits.
    int runUIApplicationMain(int argc, char** argv)
    {
        appController_ = platform::adoptRef(new AppController);
        std::printf("GameFramework: main loop started with %d argument%s:", argc, argc == 1 ? "" : "s");
        for (int i = 0; i < argc; ++i)
            std::printf(" \"%s\"", argv[i]);
        std::printf("; the executable's header at %p %s\n", executeHeader_, describeExecuteHeader());
        return 0;
    }

private:
    GameFramework();

    const char* describeExecuteHeader() const
    {
        if (!executeHeader_)
            return "was never handed over";
        return std::memcmp(executeHeader_, "\x7f" "ELF", 4) == 0 ? "starts with the ELF magic"
                                                                 : "does not start with the ELF magic";
    }

    platform::RefPtr<Object> appController_;
    const void* executeHeader_ = nullptr;
};

// Defined in this order when the framework loads: the first is the principal class.
platform::Class& gameFrameworkClass = ClassBuilder<GameFramework>("GameFramework")
                                          .classMethod<&GameFramework::getInstance>("getInstance")
                                          .instanceMethod<&GameFramework::appController>("appController")
                                          .instanceMethod<&GameFramework::setExecuteHeader>("setExecuteHeader:")
                                          .instanceMethod<&GameFramework::runUIApplicationMain>(
                                              "runUIApplicationMainWithArgc:argv:")
                                          .define();
platform::Class& appControllerClass = ClassBuilder<AppController>("GameAppController").define();

GameFramework::GameFramework() : Object(gameFrameworkClass) {}
AppController::AppController() : Object(appControllerClass) {}

} // namespace

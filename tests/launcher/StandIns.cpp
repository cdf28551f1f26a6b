#include "StandIns.h"

#include "Stage.h"

#include <platform/ExecutableHeader.h>
#include <platform/NSBundle.h>
#include <platform/NSString.h>

#include <string>
#include <typeinfo>

namespace launcher_test {

using platform::ClassBuilder;
using platform::Object;

namespace {

// One class serves as both the main bundle and the framework bundle, and nameOf tells the two
// apart in the transcript by pointer.
class RecordingBundle final : public Object {
public:
    RecordingBundle();

    Object* bundlePath() const
    {
        receive(currentStage().nameOf(*this), "bundlePath");
        return currentStage().bundlePath.get();
    }

    bool isLoaded() const
    {
        receive(currentStage().nameOf(*this), "isLoaded");
        return currentStage().isLoaded;
    }

    bool load()
    {
        receive(currentStage().nameOf(*this), "load");
        // Reports success or failure as the stage says; nothing is actually loaded.
        return currentStage().loadSucceeds;
    }

    Object* principalClass() const
    {
        receive(currentStage().nameOf(*this), "principalClass");
        return currentStage().principalClass;
    }
};

// Its destruction shows in the transcript when the autorelease scope that holds it closes.
class Sentinel final : public Object {
public:
    Sentinel();
    ~Sentinel() override { record("sentinel destroyed"); }
};

class RecordingGame final : public Object {
public:
    RecordingGame();

    // A class method, so its receiver is written as the principal class directly rather than
    // looked up by nameOf.
    static Object* getInstance()
    {
        receive("principal class", "getInstance");
        return currentStage().game.get();
    }

    Object* appController() const
    {
        receive(currentStage().nameOf(*this), "appController");
        return currentStage().appController.get();
    }

    void setExecuteHeader(const void* header)
    {
        // Only the exact address of _mh_execute_header shows as the executable header; any other
        // pointer shows as another address.
        receive(currentStage().nameOf(*this), "setExecuteHeader:",
                header == &_mh_execute_header ? "executable header" : "another address");
    }

    // Leaves a sentinel in the innermost autorelease scope, even when it then fails.
    int runUIApplicationMain(int argc, char** argv)
    {
        Stage& stage = currentStage();
        // Recorded by hand rather than through receive, because receive would throw before the
        // sentinel exists, and the sentinel must reach the scope even when the main loop fails.
        record("[" + stage.nameOf(*this) + " runUIApplicationMainWithArgc:argv: " + std::to_string(argc) + "]");
        // Kept so the tests can check that the same argv pointer arrived.
        stage.mainLoopArgv = argv;
        stage.sentinel = new Sentinel;
        // The transcripts show a single release destroying it, so this autorelease leaves the
        // innermost scope deciding when the sentinel dies.
        stage.sentinel->autorelease();
        failIfChosen("runUIApplicationMainWithArgc:argv:");
        return stage.mainLoopAnswer;
    }
};

class RecordingController final : public Object {
public:
    RecordingController();
};

platform::Class& bundleClass = ClassBuilder<RecordingBundle>("RecordingBundle")
                                   .instanceMethod<&RecordingBundle::bundlePath>("bundlePath")
                                   .instanceMethod<&RecordingBundle::isLoaded>("isLoaded")
                                   .instanceMethod<&RecordingBundle::load>("load")
                                   .instanceMethod<&RecordingBundle::principalClass>("principalClass")
                                   .define();
platform::Class& sentinelClass = ClassBuilder<Sentinel>("Sentinel").define();
platform::Class& gameClass = ClassBuilder<RecordingGame>("RecordingGame")
                                 .classMethod<&RecordingGame::getInstance>("getInstance")
                                 .instanceMethod<&RecordingGame::appController>("appController")
                                 .instanceMethod<&RecordingGame::setExecuteHeader>("setExecuteHeader:")
                                 .instanceMethod<&RecordingGame::runUIApplicationMain>(
                                     "runUIApplicationMainWithArgc:argv:")
                                 .define();
platform::Class& controllerClass = ClassBuilder<RecordingController>("RecordingController").define();

RecordingBundle::RecordingBundle() : Object(bundleClass) {}
Sentinel::Sentinel() : Object(sentinelClass) {}
RecordingGame::RecordingGame() : Object(gameClass) {}
RecordingController::RecordingController() : Object(controllerClass) {}

Object* mainBundleStandIn()
{
    receive("NSBundle", "mainBundle");
    return currentStage().mainBundle.get();
}

Object* bundleWithPathStandIn(Object* path)
{
    receive("NSBundle", "bundleWithPath:", describe(path));
    return currentStage().frameworkBundle.get();
}

// The real -stringByAppendingString: code, filled in by StandInMethods' constructor and called by
// the recording wrapper.
platform::Imp originalStringByAppendingString = nullptr;

// Method code receives the receiver first, then the message's arguments.
Object* recordingStringByAppendingString(Object* self, Object* suffix)
{
    Stage& stage = currentStage();
    receive(stage.nameOf(*self), "stringByAppendingString:", describe(suffix));
    using Code = Object* (*)(Object*, Object*);
    // The real append runs on the same arguments. Its result is remembered so later trace events
    // name it the framework path.
    stage.frameworkPath = reinterpret_cast<Code>(originalStringByAppendingString)(self, suffix);
    return stage.frameworkPath;
}

} // namespace

platform::Class& recordingGameClass()
{
    return gameClass;
}

platform::RefPtr<Object> makeRecordingGame()
{
    return platform::adoptRef(new RecordingGame);
}

platform::RefPtr<Object> makeRecordingBundle()
{
    return platform::adoptRef(new RecordingBundle);
}

platform::RefPtr<Object> makeRecordingController()
{
    return platform::adoptRef(new RecordingController);
}

// Each replace answers the method it displaced, and those methods are kept so the destructor can
// put them back.
StandInMethods::StandInMethods()
    : mainBundle_(platform::NSBundle::classObject()
                      .replaceClassMethod(platform::makeClassMethod<&mainBundleStandIn>("mainBundle"))
                      .value())
    , bundleWithPath_(platform::NSBundle::classObject()
                          .replaceClassMethod(platform::makeClassMethod<&bundleWithPathStandIn>("bundleWithPath:"))
                          .value())
    , stringByAppendingString_(platform::NSString::classObject()
                                   .replaceMethod({platform::sel("stringByAppendingString:"),
                                                   reinterpret_cast<platform::Imp>(&recordingStringByAppendingString),
                                                   &typeid(Object*(Object*))})
                                   .value())
{
    originalStringByAppendingString = stringByAppendingString_.imp;
}

StandInMethods::~StandInMethods()
{
    // Restores the methods in the reverse order of installation.
    platform::NSString::classObject().replaceMethod(stringByAppendingString_);
    platform::NSBundle::classObject().replaceClassMethod(bundleWithPath_);
    platform::NSBundle::classObject().replaceClassMethod(mainBundle_);
}

} // namespace launcher_test

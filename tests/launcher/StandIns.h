#pragma once

#include <platform/Class.h>
#include <platform/RefPtr.h>

namespace launcher_test {

// Stand-ins for the game framework and the bundles, answering from the current stage and recording every
// message they receive on it.

// The framework's principal class; +getInstance answers the stage's game.
platform::Class& recordingGameClass();
platform::RefPtr<platform::Object> makeRecordingGame();
platform::RefPtr<platform::Object> makeRecordingBundle();
platform::RefPtr<platform::Object> makeRecordingController();

// While it exists, NSBundle's +mainBundle and +bundleWithPath: are stand-ins answering from the current
// stage, and NSString's -stringByAppendingString: records each message before it does its work.
class StandInMethods {
public:
    StandInMethods();
    ~StandInMethods();
    StandInMethods(const StandInMethods&) = delete;
    StandInMethods& operator=(const StandInMethods&) = delete;

private:
    platform::Method mainBundle_;
    platform::Method bundleWithPath_;
    platform::Method stringByAppendingString_;
};

} // namespace launcher_test

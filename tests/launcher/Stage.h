#pragma once

#include <platform/Object.h>
#include <platform/RefPtr.h>

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace launcher_test {

using Transcript = std::vector<std::string>;
// Reference counts by object name.
using References = std::map<std::string, std::intptr_t>;

// What the stand-ins answer, which of them fails, and what they saw. An answer set to nil makes its
// stand-in answer nil. The newest stage is the one the stand-ins play on.
struct Stage {
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The references to the stage's objects that someone other than the stage holds.
    References referencesHeldElsewhere() const;
    // The transcript's name for one of the objects the launcher gets to see, or "" for any other.
    std::string nameOf(const platform::Object&) const;

    platform::RefPtr<platform::Object> mainBundle;
    platform::RefPtr<platform::Object> bundlePath;
    platform::RefPtr<platform::Object> frameworkBundle;
    platform::Object* principalClass;
    platform::RefPtr<platform::Object> game;
    platform::RefPtr<platform::Object> appController;
    bool isLoaded = false;
    bool loadSucceeds = true;
    int mainLoopAnswer = 0;

    // The stand-in for this selector records its message, then throws `exception`.
    std::string failingSelector;
    const std::exception_ptr exception;

    // Messages as "[receiver selector argument]" and reference traffic as "retain name", in order.
    Transcript transcript;
    // Made while the launcher runs: named in the transcript, not held by the stage.
    platform::Object* frameworkPath = nullptr;
    platform::Object* sentinel = nullptr;
    char** mainLoopArgv = nullptr;

private:
    std::vector<std::pair<const platform::Object*, const char*>> heldObjects() const;
};

Stage& currentStage();

void record(std::string entry);
void failIfChosen(std::string_view selector);
// Records "[receiver selector argument]", then fails if the selector is the stage's failing one.
void receive(std::string_view receiver, std::string_view selector, std::string_view argument = {});
// An argument as the transcript shows it: a string's quoted text, "nil", or the object's name.
std::string describe(const platform::Object*);

// While it exists, the reference traffic of the current stage's objects goes into its transcript.
class ReferenceTracing {
public:
    ReferenceTracing();
    ~ReferenceTracing();
    ReferenceTracing(const ReferenceTracing&) = delete;
    ReferenceTracing& operator=(const ReferenceTracing&) = delete;

private:
    platform::ReferenceTracer previous_;
};

} // namespace launcher_test

#include "Stage.h"

#include "StandIns.h"

#include <platform/NSString.h>

#include <stdexcept>

namespace launcher_test {

using platform::Object;

namespace {

Stage* current = nullptr;

void trace(platform::ReferenceEvent event, Object& object)
{
    const std::string name = currentStage().nameOf(object);
    // Objects the stage cannot name stay out of the transcript, such as strings made in passing.
    if (name.empty())
        return;
    switch (event) {
    case platform::ReferenceEvent::retain:
        record("retain " + name);
        break;
    case platform::ReferenceEvent::release:
        record("release " + name);
        break;
    case platform::ReferenceEvent::autorelease:
        record("autorelease " + name);
        break;
    }
}

} // namespace

Stage::Stage()
    : mainBundle(makeRecordingBundle())
    , bundlePath(platform::NSString::create("/Game.app"))
    , frameworkBundle(makeRecordingBundle())
    , principalClass(&recordingGameClass())
    , game(makeRecordingGame())
    , exception(std::make_exception_ptr(std::runtime_error("stand-in failure")))
{
    current = this;
}

Stage::~Stage()
{
    // restage() constructs the next stage before the old one is destroyed, so the old destructor
    // must not clear the pointer to the new one.
    if (current == this)
        current = nullptr;
}

std::vector<std::pair<const Object*, const char*>> Stage::heldObjects() const
{
    return {{mainBundle.get(), "main bundle"},
            {bundlePath.get(), "bundle path"},
            {frameworkBundle.get(), "framework bundle"},
            {game.get(), "game"},
            {appController.get(), "controller"}};
}

References Stage::referencesHeldElsewhere() const
{
    References references;
    for (const auto& [object, name] : heldObjects()) {
        // The stage's own RefPtr accounts for one reference. A game with one pending autorelease
        // counts 2 and is reported as {"game", 1}; nil members are skipped.
        if (object && object->referenceCount() > 1)
            references[name] = object->referenceCount() - 1;
    }
    return references;
}

std::string Stage::nameOf(const Object& object) const
{
    // Adds the raw pointers the stage names but does not hold, so they appear in the transcript
    // but never in the reference counts.
    auto named = heldObjects();
    named.insert(named.end(),
                 {{principalClass, "principal class"}, {frameworkPath, "framework path"}, {sentinel, "sentinel"}});
    for (const auto& [candidate, name] : named) {
        if (candidate == &object)
            return name;
    }
    return {};
}

Stage& currentStage()
{
    return *current;
}

void record(std::string entry)
{
    currentStage().transcript.push_back(std::move(entry));
}

void failIfChosen(std::string_view selector)
{
    // The same exception_ptr is rethrown each time, so tests can check that the exception comes
    // out unchanged.
    if (selector == currentStage().failingSelector)
        std::rethrow_exception(currentStage().exception);
}

void receive(std::string_view receiver, std::string_view selector, std::string_view argument)
{
    std::string entry = "[" + std::string(receiver) + " " + std::string(selector);
    if (!argument.empty())
        entry += " " + std::string(argument);
    record(entry + "]");
    // Recorded before failing, so the failing message still shows in the transcript.
    failIfChosen(selector);
}

std::string describe(const Object* argument)
{
    if (!argument)
        return "nil";
    if (const auto* string = platform::NSString::from(argument))
        return "\"" + string->text() + "\"";
    return currentStage().nameOf(*argument);
}

// setReferenceTracer answers the tracer it replaces, and that tracer is put back when tracing
// ends.
ReferenceTracing::ReferenceTracing() : previous_(platform::setReferenceTracer(&trace)) {}

ReferenceTracing::~ReferenceTracing()
{
    platform::setReferenceTracer(previous_);
}

} // namespace launcher_test

/*
 * Implements Tracked. Each construction and destruction adjusts one process-wide atomic count,
 * which live() reads. The destructor notes its line in whatever transcript is recording, then runs
 * the optional action.
 */
#include "Tracked.h"

#include "Transcript.h"

#include <atomic>
#include <utility>

namespace runtime_tests {

namespace {

// Atomic because Tracked objects are made and destroyed on worker threads as well.
std::atomic<int> liveObjects{0};

} // namespace

platform::Class& Tracked::classObject()
{
    static platform::Class& definition = platform::ClassBuilder<Tracked>("Tracked").define();
    return definition;
}

Tracked* Tracked::make(std::string label, std::function<void()> onDestroy)
{
    return new Tracked(std::move(label), std::move(onDestroy));
}

platform::RefPtr<Tracked> Tracked::create(std::string label, std::function<void()> onDestroy)
{
    return platform::adoptRef(make(std::move(label), std::move(onDestroy)));
}

int Tracked::live()
{
    return liveObjects.load();
}

Tracked::Tracked(std::string label, std::function<void()> onDestroy)
    : Object(classObject()), label_(std::move(label)), onDestroy_(std::move(onDestroy))
{
    ++liveObjects;
}

Tracked::~Tracked()
{
    --liveObjects;
    Transcript::note("destroy " + label_);
    // Runs last, after the count drops and the line is noted, so anything the action releases
    // appears after this object's destroy line.
    if (onDestroy_)
        onDestroy_();
}

} // namespace runtime_tests

/*
 * Keeps the recorded lines in file-level state guarded by one mutex, which is why only one
 * Transcript records at a time. The constructor resets the lines, turns recording on and installs
 * a tracer that turns each reference event on a Tracked into a line. note adds lines, including
 * destroy lines, only while recording is on.
 */
#include "Transcript.h"

#include "Tracked.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace runtime_tests {

namespace {

std::mutex linesMutex;
std::vector<std::string> recorded;
bool recording = false;

const char* nameOf(platform::ReferenceEvent event)
{
    switch (event) {
    case platform::ReferenceEvent::retain:
        return "retain ";
    case platform::ReferenceEvent::release:
        return "release ";
    case platform::ReferenceEvent::autorelease:
        return "autorelease ";
    }
    std::abort();
}

void traceTracked(platform::ReferenceEvent event, platform::Object& object)
{
    // Compares class objects by address, so objects of other classes are skipped and the cast
    // below is made only on a Tracked.
    if (&object.objectClass() == &Tracked::classObject())
        Transcript::note(nameOf(event) + static_cast<Tracked&>(object).label());
}

} // namespace

Transcript::Transcript()
{
    {
        const std::lock_guard lock(linesMutex);
        recorded.clear();
        recording = true;
    }
    // Installed after the flag is set, so the first event the tracer reports is not dropped.
    platform::setReferenceTracer(traceTracked);
}

Transcript::~Transcript()
{
    // The tracer is removed before the flag is cleared; after that, lines passed to note are
    // dropped as well.
    platform::setReferenceTracer(nullptr);
    const std::lock_guard lock(linesMutex);
    recording = false;
}

std::vector<std::string> Transcript::lines() const
{
    const std::lock_guard lock(linesMutex);
    return recorded;
}

void Transcript::clear()
{
    const std::lock_guard lock(linesMutex);
    recorded.clear();
}

void Transcript::note(std::string line)
{
    const std::lock_guard lock(linesMutex);
    if (recording)
        recorded.push_back(std::move(line));
}

} // namespace runtime_tests

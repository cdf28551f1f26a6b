#pragma once

#include <platform/Export.h>

#include <atomic>
#include <cstdint>

namespace platform {

class Class;
class Object;

// Tracing of reference traffic, for tests and debugging: the tracer sees every retain, release and
// autorelease in the process. Install it while no other thread touches objects.
enum class ReferenceEvent { retain, release, autorelease };
using ReferenceTracer = void (*)(ReferenceEvent, Object&);
PLATFORM_API ReferenceTracer setReferenceTracer(ReferenceTracer);

namespace detail {
PLATFORM_API extern std::atomic<ReferenceTracer> referenceTracer;
}

// A reference-counted object of the runtime. It starts with one reference, owned by whoever created it
// (adopt it with adoptRef), and the release that gives up the last reference destroys it.
class PLATFORM_API Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const Class& objectClass() const { return *isa_; }

    // Inline: the common case is one atomic instruction and a test.
    void retain()
    {
        if (detail::referenceTracer.load(std::memory_order_relaxed)) [[unlikely]]
            trace(ReferenceEvent::retain);
        references_.fetch_add(1, std::memory_order_relaxed);
    }
    void release()
    {
        if (detail::referenceTracer.load(std::memory_order_relaxed)) [[unlikely]]
            trace(ReferenceEvent::release);
        const std::intptr_t before = references_.fetch_sub(1, std::memory_order_acq_rel);
        if (before <= 1) [[unlikely]]
            releasedLast(before);
    }
    // Hands one owned reference to the innermost autorelease scope of the calling thread.
    Object* autorelease();

    std::intptr_t referenceCount() const { return references_.load(std::memory_order_relaxed); }

protected:
    explicit Object(const Class& objectClass);
    virtual ~Object();

private:
    void trace(ReferenceEvent);
    // Destroys the object, or fails loudly when the count was already zero.
    void releasedLast(std::intptr_t before);

    const Class* isa_;
    std::atomic<std::intptr_t> references_;
};

} // namespace platform

#pragma once

#include <platform/Export.h>

#include <atomic>
#include <cstdint>

namespace platform {

class Class;

// A reference-counted object of the runtime. It starts with one reference, owned by whoever created it
// (adopt it with adoptRef), and the release that gives up the last reference destroys it.
class PLATFORM_API Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const Class& objectClass() const { return *isa_; }

    void retain();
    void release();
    // Hands one owned reference to the innermost autorelease scope of the calling thread.
    Object* autorelease();

    std::intptr_t referenceCount() const { return references_.load(std::memory_order_relaxed); }

protected:
    explicit Object(const Class& objectClass);
    virtual ~Object();

private:
    const Class* isa_;
    std::atomic<std::intptr_t> references_;
};

// Tracing of reference traffic, for tests and debugging: the tracer sees every retain, release and
// autorelease in the process. Install it while no other thread touches objects.
enum class ReferenceEvent { retain, release, autorelease };
using ReferenceTracer = void (*)(ReferenceEvent, Object&);
PLATFORM_API ReferenceTracer setReferenceTracer(ReferenceTracer);

} // namespace platform

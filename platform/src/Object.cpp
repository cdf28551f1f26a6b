#include <platform/Class.h>
#include <platform/Object.h>

#include "AutoreleaseScopes.h"
#include "Fatal.h"

namespace platform {

namespace {

std::atomic<ReferenceTracer> tracer{nullptr};

void trace(ReferenceEvent event, Object& object)
{
    if (ReferenceTracer current = tracer.load(std::memory_order_relaxed)) [[unlikely]]
        current(event, object);
}

} // namespace

Object::Object(const Class& objectClass) : isa_(&objectClass), references_(1) {}

Object::~Object() = default;

void Object::retain()
{
    trace(ReferenceEvent::retain, *this);
    references_.fetch_add(1, std::memory_order_relaxed);
}

void Object::release()
{
    trace(ReferenceEvent::release, *this);
    const std::intptr_t before = references_.fetch_sub(1, std::memory_order_acq_rel);
    if (before == 1)
        delete this;
    else if (before < 1) [[unlikely]]
        fatal("release of a %s that has no reference left", isa_->name().c_str());
}

Object* Object::autorelease()
{
    trace(ReferenceEvent::autorelease, *this);
    addToInnermostAutoreleaseScope(*this);
    return this;
}

ReferenceTracer setReferenceTracer(ReferenceTracer newTracer)
{
    return tracer.exchange(newTracer);
}

} // namespace platform

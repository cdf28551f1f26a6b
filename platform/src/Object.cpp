/*
 * Base of every runtime object: each object starts with one reference, and an optional
 * process-wide tracer is told of reference events such as autorelease.
 */
#include <platform/Class.h>
#include <platform/Object.h>

#include "AutoreleaseScopes.h"
#include "Fatal.h"

namespace platform {

namespace detail {

std::atomic<ReferenceTracer> referenceTracer{nullptr};

} // namespace detail

Object::Object(const Class& objectClass) : isa_(&objectClass), references_(1) {}

Object::~Object() = default;

void Object::trace(ReferenceEvent event)
{
    if (ReferenceTracer current = detail::referenceTracer.load(std::memory_order_relaxed))
        current(event, *this);
}

// before is the count prior to the release that ended it: 1 means the last reference just went;
// any other value means release ran with none left, and the process stops.
void Object::releasedLast(std::intptr_t before)
{
    if (before == 1)
        delete this;
    else
        fatal("release of a %s that has no reference left", isa_->name().c_str());
}

Object* Object::autorelease()
{
    trace(ReferenceEvent::autorelease);
    addToInnermostAutoreleaseScope(*this);
    return this;
}

ReferenceTracer setReferenceTracer(ReferenceTracer newTracer)
{
    return detail::referenceTracer.exchange(newTracer);
}

} // namespace platform

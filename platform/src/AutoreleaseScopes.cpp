#include <platform/AutoreleasePool.h>
#include <platform/Class.h>

#include "AutoreleaseScopes.h"
#include "Fatal.h"

#include <cstdint>
#include <vector>

namespace platform {

namespace {

// One stack per thread: each open scope is a null marker followed by what was autoreleased into it.
// A token is the marker's position plus one, so it is never null.
class ScopeStack {
public:
    ~ScopeStack()
    {
        // A thread that ends with scopes open gives up what they hold instead of leaking it.
        if (!entries_.empty())
            popTo(0);
    }

    void* push()
    {
        entries_.push_back(nullptr);
        ++openScopes_;
        return reinterpret_cast<void*>(entries_.size());
    }

    void pop(void* token)
    {
        const auto marker = reinterpret_cast<std::uintptr_t>(token) - 1;
        if (marker >= entries_.size() || entries_[marker] != nullptr)
            fatal("objc_autoreleasePoolPop: %p is not the token of a scope open on this thread", token);
        popTo(marker);
    }

    void add(Object& object)
    {
        if (openScopes_ == 0)
            fatal("autorelease of a %s with no autorelease scope open on this thread; it would leak",
                  object.objectClass().name().c_str());
        entries_.push_back(&object);
    }

private:
    // Releasing may autorelease more; that lands on top and is popped in turn.
    void popTo(std::size_t marker)
    {
        while (entries_.size() > marker) {
            Object* object = entries_.back();
            entries_.pop_back();
            if (object)
                object->release();
            else
                --openScopes_;
        }
    }

    std::vector<Object*> entries_;
    std::size_t openScopes_ = 0;
};

thread_local ScopeStack scopes;

} // namespace

void addToInnermostAutoreleaseScope(Object& object)
{
    scopes.add(object);
}

} // namespace platform

void* objc_autoreleasePoolPush()
{
    return platform::scopes.push();
}

void objc_autoreleasePoolPop(void* token)
{
    platform::scopes.pop(token);
}

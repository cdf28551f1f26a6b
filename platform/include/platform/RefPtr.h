#pragma once

#include <platform/Object.h>

#include <cstddef>
#include <utility>

namespace platform {

// One owned reference to an object, or none. Built from a plain pointer it takes a new reference
// (retain); adoptRef takes over a reference the caller already owns. It gives its reference up when it
// goes out of scope, is assigned, or is handed on with autorelease().
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object)
    {
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(RefPtr<U>&& other) noexcept : object_(other.leakRef())
    {
    }
    ~RefPtr()
    {
        if (object_)
            object_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // Hands the reference to the current autorelease scope and answers the object, unowned.
    T* autorelease()
    {
        if (object_)
            object_->autorelease();
        return leakRef();
    }

    // Gives up holding without releasing: the caller now owns the reference.
    [[nodiscard]] T* leakRef() { return std::exchange(object_, nullptr); }

private:
    template <class U>
    friend RefPtr<U> adoptRef(U*);
    struct Adopt {};
    RefPtr(T* object, Adopt) : object_(object) {}

    T* object_ = nullptr;
};

template <class T>
RefPtr<T> adoptRef(T* object)
{
    return RefPtr<T>(object, typename RefPtr<T>::Adopt{});
}

} // namespace platform

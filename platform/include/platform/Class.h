#pragma once

#include <platform/Export.h>
#include <platform/Object.h>
#include <platform/Selector.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Every image (the executable and each shared object) has its own; its address tells which image
// defined a class.
extern "C" __attribute__((visibility("hidden"))) void* __dso_handle;

namespace platform {

// A method's code: a function taking the receiver and then the message's arguments, stored with the
// function type its message must be sent with.
using Imp = void (*)();
struct Method {
    Selector selector;
    Imp imp;
    const std::type_info* signature;
};

// A class of the runtime. Classes are objects too: a message to a class goes to its class methods,
// which its metaclass holds. Classes live as long as the process.
class PLATFORM_API Class final : public Object {
public:
    const std::string& name() const { return name_; }
    bool isMetaclass() const { return metaclass_ == nullptr; }
    // Any address inside the image that defined the class.
    const void* image() const { return image_; }

    // The method for a selector, searched up the superclasses, or nullptr. Inline: every message runs it.
    const Method* findMethod(Selector selector) const
    {
        for (const Class* current = this; current; current = current->superclass_) {
            for (const Method& method : current->methods_) {
                if (method.selector == selector)
                    return &method;
            }
        }
        return nullptr;
    }

    // Adds a method, or replaces the one with the same selector and answers it. Replace methods only
    // while no other thread sends messages to the class.
    std::optional<Method> replaceMethod(const Method&);
    std::optional<Method> replaceClassMethod(const Method& method) { return metaclass_->replaceMethod(method); }

private:
    friend class ClassDefinition;
    Class(std::string name, const Class* superclass, Class* metaclass, const void* image);

    std::string name_;
    const Class* superclass_;
    Class* metaclass_;
    const void* image_;
    std::vector<Method> methods_;
};

// Collects a class's methods, then defines it for the rest of the process.
class PLATFORM_API ClassDefinition {
public:
    ClassDefinition(std::string_view name, const Class* superclass, const void* image);

    void addInstanceMethod(const Method&);
    void addClassMethod(const Method&);
    Class& define();

private:
    Class* metaclass_;
    Class* class_;
};

namespace detail {

// Objects travel in messages as Object*; a method declared with a narrower object type could never be
// sent to, so it is refused here rather than at the first message.
template <class T>
constexpr bool travelsAsObject =
    !std::is_pointer_v<T> || !std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>> ||
    std::is_same_v<T, Object*>;

template <class R, class... Args>
constexpr bool hasMessageTypes = (travelsAsObject<R> && ... && travelsAsObject<Args>);

template <auto>
struct InstanceMethod;

template <class Self, class R, class... Args, R (Self::*method)(Args...)>
struct InstanceMethod<method> {
    using Signature = R(Args...);
    static constexpr bool hasMessageTypes = detail::hasMessageTypes<R, Args...>;
    static R call(Object* self, Args... args) { return (static_cast<Self*>(self)->*method)(args...); }
};

template <class Self, class R, class... Args, R (Self::*method)(Args...) const>
struct InstanceMethod<method> {
    using Signature = R(Args...);
    static constexpr bool hasMessageTypes = detail::hasMessageTypes<R, Args...>;
    static R call(Object* self, Args... args) { return (static_cast<Self*>(self)->*method)(args...); }
};

template <auto>
struct ClassMethod;

template <class R, class... Args, R (*function)(Args...)>
struct ClassMethod<function> {
    using Signature = R(Args...);
    static constexpr bool hasMessageTypes = detail::hasMessageTypes<R, Args...>;
    static R call(Object*, Args... args) { return function(args...); }
};

template <class Thunk>
Method methodOf(std::string_view selector)
{
    static_assert(Thunk::hasMessageTypes, "object arguments and answers of methods are Object*");
    return {Selector::named(selector), reinterpret_cast<Imp>(&Thunk::call), &typeid(typename Thunk::Signature)};
}

} // namespace detail

// A method whose code is a member function of the receiver's C++ type.
template <auto memberFunction>
Method makeInstanceMethod(std::string_view selector)
{
    return detail::methodOf<detail::InstanceMethod<memberFunction>>(selector);
}

// A method whose code is a plain function that ignores the receiver, as class methods mostly do.
template <auto function>
Method makeClassMethod(std::string_view selector)
{
    return detail::methodOf<detail::ClassMethod<function>>(selector);
}

// Defines a class whose instances are the C++ type Self, for example:
//   ClassBuilder<Game>("Game").classMethod<&Game::shared>("getInstance").define();
// Member functions of Self become instance methods; plain functions become class methods. The class
// belongs to the image the builder is written in.
template <class Self>
class ClassBuilder {
public:
    explicit ClassBuilder(std::string_view name, const Class* superclass = nullptr,
                          const void* image = &__dso_handle)
        : definition_(name, superclass, image)
    {
    }

    template <auto method>
    ClassBuilder& instanceMethod(std::string_view selector)
    {
        definition_.addInstanceMethod(makeInstanceMethod<method>(selector));
        return *this;
    }

    template <auto function>
    ClassBuilder& classMethod(std::string_view selector)
    {
        definition_.addClassMethod(makeClassMethod<function>(selector));
        return *this;
    }

    Class& define() { return definition_.define(); }

private:
    ClassDefinition definition_;
};

} // namespace platform

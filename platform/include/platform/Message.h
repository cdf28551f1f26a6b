#pragma once

#include <platform/Class.h>
#include <platform/Export.h>
#include <platform/RefPtr.h>

#include <exception>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace platform {

// Thrown when a receiver has no method for a message: "-[NSBundle foo]: unrecognized selector sent to
// instance" (or "+[...] ... sent to class").
class PLATFORM_API UnrecognizedSelector : public std::exception {
public:
    UnrecognizedSelector(const Object& receiver, Selector selector);
    const char* what() const noexcept override { return reason_.c_str(); }

private:
    std::string reason_;
};

namespace detail {

[[noreturn]] PLATFORM_API void failUnrecognizedSelector(const Object& receiver, Selector selector);

inline const Method& methodFor(Object& receiver, Selector selector)
{
    const Method* method = receiver.objectClass().findMethod(selector);
    if (!method) [[unlikely]]
        failUnrecognizedSelector(receiver, selector);
    return *method;
}

[[noreturn]] PLATFORM_API void failSignatureMismatch(const Object& receiver, const Method& method,
                                                     const std::type_info& sent);

// Objects travel in messages as Object*, whatever their C++ type; arrays (string literals) as pointers.
template <class A>
using MessageArgument = std::conditional_t<std::is_convertible_v<A, Object*>, Object*, std::decay_t<const A>>;

template <class R, class... Args>
R sendExact(Object* receiver, Selector selector, Args... args)
{
    const Method& method = methodFor(*receiver, selector);
    if (*method.signature != typeid(R(Args...))) [[unlikely]]
        failSignatureMismatch(*receiver, method, typeid(R(Args...)));
    return reinterpret_cast<R (*)(Object*, Args...)>(method.imp)(receiver, args...);
}

} // namespace detail

// Sends a message and answers what its method answers, as type R. A message to nil runs nothing and
// answers R's zero (nil, false, 0). A receiver without the method throws UnrecognizedSelector; a method
// whose argument or answer types differ from the message's ends the process with a report, since
// calling it would corrupt memory. Exceptions out of the method pass through unchanged.
template <class R, class... Args>
R send(Object* receiver, Selector selector, const Args&... args)
{
    // Here rather than in sendExact, so that the test stays in the caller even when the send is not inlined.
    if (!receiver)
        return R();
    return detail::sendExact<R, detail::MessageArgument<Args>...>(receiver, selector, args...);
}

template <class R, class T, class... Args>
R send(const RefPtr<T>& receiver, Selector selector, const Args&... args)
{
    return send<R>(static_cast<Object*>(receiver.get()), selector, args...);
}

} // namespace platform

#pragma once

#include <platform/Class.h>
#include <platform/Export.h>
#include <platform/RefPtr.h>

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

PLATFORM_API const Method& methodFor(Object& receiver, Selector selector);
[[noreturn]] PLATFORM_API void failSignatureMismatch(const Object& receiver, const Method& method,
                                                     const std::type_info& sent);

// Objects travel in messages as Object*, whatever their C++ type.
template <class A>
using MessageArgument = std::conditional_t<std::is_convertible_v<A, Object*>, Object*, A>;

template <class R, class... Args>
R sendExact(Object* receiver, Selector selector, Args... args)
{
    if (!receiver)
        return R();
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
    return detail::sendExact<R, detail::MessageArgument<Args>...>(receiver, selector, args...);
}

template <class R, class T, class... Args>
R send(const RefPtr<T>& receiver, Selector selector, const Args&... args)
{
    return send<R>(static_cast<Object*>(receiver.get()), selector, args...);
}

} // namespace platform

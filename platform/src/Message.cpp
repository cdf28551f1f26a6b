/*
 * Builds the text for the two ways a message can fail. An unknown selector becomes an
 * UnrecognizedSelector exception that the sender may catch, while a method called with the wrong
 * signature ends the process through fatal. Both name the method the way the runtime prints it,
 * taking "+" or "-" from whether the receiver's class is a metaclass.
 */
#include <platform/Message.h>

#include "Fatal.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// "-[NSBundle load]" for an instance method, "+[NSBundle mainBundle]" for a class method.
std::string methodName(const Object& receiver, Selector selector)
{
    const Class& receiverClass = receiver.objectClass();
    return std::string(receiverClass.isMetaclass() ? "+[" : "-[") + receiverClass.name() + " " +
           selector.name() + "]";
}

std::string readableType(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence the free deleter; on any failure status is
    // nonzero and the mangled name is shown instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? demangled.get() : type.name();
}

} // namespace

UnrecognizedSelector::UnrecognizedSelector(const Object& receiver, Selector selector)
    : reason_(methodName(receiver, selector) + ": unrecognized selector sent to " +
              (receiver.objectClass().isMetaclass() ? "class" : "instance"))
{
}

namespace detail {

void failUnrecognizedSelector(const Object& receiver, Selector selector)
{
    throw UnrecognizedSelector(receiver, selector);
}

void failSignatureMismatch(const Object& receiver, const Method& method, const std::type_info& sent)
{
    fatal("%s takes %s, but the message was sent as %s", methodName(receiver, method.selector).c_str(),
          readableType(*method.signature).c_str(), readableType(sent).c_str());
}

} // namespace detail

} // namespace platform

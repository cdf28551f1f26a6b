#include <platform/Class.h>

#include "ClassRegistry.h"

#include <algorithm>
#include <utility>

namespace platform {

// A metaclass is its own class; a class's class is its metaclass. The registry holds every class's one
// reference for the rest of the process.
Class::Class(std::string name, const Class* superclass, Class* metaclass, const void* image)
    : Object(metaclass ? *metaclass : *this)
    , name_(std::move(name))
    , superclass_(superclass)
    , metaclass_(metaclass)
    , image_(image)
{
}

std::optional<Method> Class::replaceMethod(const Method& method)
{
    const auto same = std::find_if(methods_.begin(), methods_.end(),
                                   [&](const Method& existing) { return existing.selector == method.selector; });
    if (same == methods_.end()) {
        methods_.push_back(method);
        return std::nullopt;
    }
    return std::exchange(*same, method);
}

ClassDefinition::ClassDefinition(std::string_view name, const Class* superclass, const void* image)
    : metaclass_(new Class(std::string(name), superclass ? &superclass->objectClass() : nullptr, nullptr, image))
    , class_(new Class(std::string(name), superclass, metaclass_, image))
{
}

void ClassDefinition::addInstanceMethod(const Method& method)
{
    class_->replaceMethod(method);
}

void ClassDefinition::addClassMethod(const Method& method)
{
    metaclass_->replaceMethod(method);
}

Class& ClassDefinition::define()
{
    registerClass(*class_);
    return *class_;
}

} // namespace platform

/*
 * Implements NSString, a runtime object that wraps a std::string and answers
 * stringByAppendingString:. create hands out a counted reference, while constant makes an object
 * that is never released. from is the checked downcast used wherever an Object* argument must be a
 * string.
 */
#include <platform/NSString.h>

#include <stdexcept>

namespace platform {

Class& NSString::class_ = ClassBuilder<NSString>("NSString")
                              .instanceMethod<&NSString::stringByAppendingString>("stringByAppendingString:")
                              .define();

Class& NSString::classObject()
{
    return class_;
}

NSString::NSString(std::string text) : Object(class_), text_(std::move(text)) {}

RefPtr<NSString> NSString::create(std::string text)
{
    return adoptRef(new NSString(std::move(text)));
}

NSString& NSString::constant(std::string text)
{
    return *new NSString(std::move(text));
}

const NSString* NSString::from(const Object* object)
{
    // The test compares against class_ itself, so only exactly NSString passes; a null object or
    // any other class gives nullptr.
    return object && &object->objectClass() == &class_ ? static_cast<const NSString*>(object) : nullptr;
}

Object* NSString::stringByAppendingString(Object* suffix) const
{
    const NSString* string = from(suffix);
    if (!string)
        throw std::invalid_argument("-[NSString stringByAppendingString:]: the argument is not a string");
    return create(text_ + string->text_).autorelease();
}

} // namespace platform

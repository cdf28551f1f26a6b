/*
 * Sends the bundle messages by selector through dynamic dispatch and turns their answers into
 * plain values for tests; makeBundle lays out a bundle folder with its code file named after the
 * folder's stem.
 */
#include "BundleMessages.h"

#include "StringText.h"

#include <platform/NSBundle.h>
#include <platform/NSString.h>
#include <platform/Message.h>

#include <gtest/gtest.h>

using platform::NSBundle;
using platform::NSString;
using platform::Object;
using platform::sel;
using platform::send;

Object* bundleWithPath(const std::string& path)
{
    // The temporary string object made from path lives until the send returns, at the end of the
    // full expression.
    return send<Object*>(&NSBundle::classObject(), sel("bundleWithPath:"), NSString::create(path).get());
}

std::string bundlePathOf(Object* bundle)
{
    return textOf(send<Object*>(bundle, sel("bundlePath")));
}

bool isLoaded(Object* bundle)
{
    return send<bool>(bundle, sel("isLoaded"));
}

bool load(Object* bundle)
{
    return send<bool>(bundle, sel("load"));
}

const platform::Class* principalClassOf(Object* bundle)
{
    Object* principalClass = send<Object*>(bundle, sel("principalClass"));
    // A class's own class is a metaclass.
    if (principalClass && !principalClass->objectClass().isMetaclass()) {
        ADD_FAILURE() << "principalClass answered an object that is no class";
        return nullptr;
    }
    // Only null or an object whose class is a metaclass reaches this cast.
    return static_cast<const platform::Class*>(principalClass);
}

std::filesystem::path makeBundle(const std::filesystem::path& folder, const std::filesystem::path& code)
{
    std::filesystem::create_directories(folder);
    // For "Two.framework" the stem is "Two", so the code lands at Two.framework/Two; copy_file
    // with default options throws if that file already exists.
    std::filesystem::copy_file(code, folder / folder.stem());
    return folder;
}

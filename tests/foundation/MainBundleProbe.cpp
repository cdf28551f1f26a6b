// Prints the path of the main bundle, exactly, with nothing after it.
#include "AutoreleaseScope.h"

#include <platform/NSBundle.h>
#include <platform/NSString.h>
#include <platform/Message.h>

#include <cstdio>

using platform::NSBundle;
using platform::NSString;
using platform::Object;
using platform::sel;
using platform::send;

int main()
{
    // The scope stays open for all of main, because the answers to mainBundle and bundlePath may
    // arrive autoreleased.
    const AutoreleaseScope scope;
    Object* mainBundle = send<Object*>(&NSBundle::classObject(), sel("mainBundle"));
    Object* path = send<Object*>(mainBundle, sel("bundlePath"));
    const NSString* text = NSString::from(path);
    // When bundlePath answers no string, nothing is printed and the exit status is 1.
    if (text)
        std::fwrite(text->text().data(), 1, text->text().size(), stdout);
    return text ? 0 : 1;
}

/*
 * Tests stringByAppendingString: sent to string objects. The answer is a new string holding both
 * texts joined byte for byte, autoreleased into the open scope. The receiver and argument keep
 * their text and reference count. An argument that is no string makes the send throw
 * invalid_argument.
 */
#include "AutoreleaseScope.h"
#include "BundleMessages.h"
#include "StringText.h"

#include <platform/NSBundle.h>
#include <platform/NSString.h>
#include <platform/Message.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using platform::NSBundle;
using platform::NSString;
using platform::Object;
using platform::RefPtr;
using platform::sel;
using platform::send;

namespace {

struct Join {
    const char* name;
    std::string receiver;
    std::string argument;
    std::string joined;
};

// The joins show that nothing is normalised: a doubled slash, spaces and non-ASCII text stay as
// they are, an embedded NUL is kept, and an empty side adds nothing.
const Join joins[] = {
    {"DoubledSlashStays", "/Game.app/", "/Frameworks/GameFramework.framework",
     "/Game.app//Frameworks/GameFramework.framework"},
    {"SpacesStay", "ends in a space ", " starts with one", "ends in a space  starts with one"},
    {"NonAscii", "Spiel ", "über 游戏", "Spiel über 游戏"},
    {"EmbeddedNul", std::string("a\0b", 3), std::string("\0c", 2), std::string("a\0b\0c", 5)},
    {"EmptyArgument", "text", "", "text"},
    {"EmptyReceiver", "", "text", "text"},
};

class StringByAppendingString : public testing::TestWithParam<Join> {};

TEST_P(StringByAppendingString, AnswersANewAutoreleasedStringOfBothTextsJoinedExactly)
{
    const RefPtr<NSString> receiver = NSString::create(GetParam().receiver);
    const RefPtr<NSString> argument = NSString::create(GetParam().argument);

    // joined holds its own reference outside the scope, so the string outlives the scope's release
    // and its count can still be checked.
    RefPtr<Object> joined;
    {
        const AutoreleaseScope scope;
        joined = send<Object*>(receiver, sel("stringByAppendingString:"), argument.get());
        EXPECT_EQ(textOf(joined.get()), GetParam().joined);
        EXPECT_NE(joined.get(), receiver.get());
        EXPECT_NE(joined.get(), argument.get());
        EXPECT_EQ(joined->referenceCount(), 2) << "ours and the scope's";
    }

    EXPECT_EQ(joined->referenceCount(), 1) << "the scope gave its reference up";
    // Appending keeps no lasting reference to either operand.
    EXPECT_EQ(receiver->referenceCount(), 1);
    EXPECT_EQ(argument->referenceCount(), 1);
    EXPECT_EQ(receiver->text(), GetParam().receiver);
    EXPECT_EQ(argument->text(), GetParam().argument);
}

INSTANTIATE_TEST_SUITE_P(, StringByAppendingString, testing::ValuesIn(joins),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(StringByAppendingStringArgument, ThatIsNoStringThrows)
{
    const AutoreleaseScope scope;
    const RefPtr<NSString> receiver = NSString::create("text");
    // Null, a class object and a bundle for the root folder are all objects that are not strings;
    // the bundle answer may be autoreleased, which is why the scope is opened first.
    Object* const notStrings[] = {nullptr, &NSString::classObject(), bundleWithPath("/")};
    for (Object* argument : notStrings) {
        EXPECT_THROW(send<Object*>(receiver, sel("stringByAppendingString:"), argument), std::invalid_argument);
    }
}

} // namespace

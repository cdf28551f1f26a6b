/*
 * Checks that a message whose answer type, argument types or argument count differ from the
 * method's own ends the process. The failure message must name the method, the method's types and
 * the types that were sent. Typed's methods exit with status 0, so a send that wrongly reached one
 * would not count as the expected death. literally turns each expected text into a regex that
 * matches only that text, and the three pieces are joined with .* in the order they must appear.
 */
#include <platform/Message.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace {

using platform::Class;
using platform::Object;
using platform::RefPtr;
using platform::send;
using platform::sel;

// Its methods end the process with success: a message that reaches one with the wrong types then
// fails the death test, whatever else it prints.
class Typed final : public Object {
public:
    static Class& classObject()
    {
        static Class& definition = platform::ClassBuilder<Typed>("Typed")
                                       .instanceMethod<&Typed::scale>("scale:")
                                       .instanceMethod<&Typed::adopt>("adopt:")
                                       .classMethod<&Typed::make>("make")
                                       .define();
        return definition;
    }
    static RefPtr<Typed> create() { return platform::adoptRef(new Typed); }

private:
    Typed() : Object(classObject()) {}
    double scale(int) { std::_Exit(0); }
    void adopt(Object*) { std::_Exit(0); }
    static Object* make() { std::_Exit(0); }
};

std::string literally(std::string_view text)
{
    std::string pattern;
    for (const char character : text) {
        // Puts a backslash before every regex metacharacter. For example, -[Typed scale:] becomes
        // -\[Typed scale:\], and the star in Object* matches only a star.
        if (std::string_view("\\^$.|?*+()[]{}").find(character) != std::string_view::npos)
            pattern += '\\';
        pattern += character;
    }
    return pattern;
}

class SignatureMismatchDeathTest : public ::testing::Test {
protected:
    SignatureMismatchDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SignatureMismatchDeathTest, EndsTheProcessNamingTheMethodAndBothTypes)
{
    const RefPtr<Typed> typed = Typed::create();
    // The class object is used as an ordinary receiver, so class methods are sent to it the same
    // way as instance methods.
    Object* const typedClass = &Typed::classObject();
    const struct {
        const char* name;
        std::function<void()> sendMessage;
        const char* method;
        const char* methodTypes;
        const char* sentTypes;
    } cases[] = {
        {"answer type", [&] { send<int>(typed, sel("scale:"), 2); }, "-[Typed scale:]", "double (int)", "int (int)"},
        {"no answer", [&] { send<void>(typed, sel("scale:"), 2); }, "-[Typed scale:]", "double (int)", "void (int)"},
        {"argument type", [&] { send<double>(typed, sel("scale:"), 2.0); }, "-[Typed scale:]", "double (int)",
         "double (double)"},
        {"argument count", [&] { send<double>(typed, sel("scale:")); }, "-[Typed scale:]", "double (int)",
         "double ()"},
        {"a number for an object", [&] { send<void>(typed, sel("adopt:"), 5L); }, "-[Typed adopt:]",
         "void (platform::Object*)", "void (long)"},
        {"class method", [&] { send<int>(typedClass, sel("make")); }, "+[Typed make]", "platform::Object* ()",
         "int ()"},
    };
    for (const auto& message : cases) {
        SCOPED_TRACE(message.name);
        // Expected texts start with - for an instance method and + for a class method, and give
        // each type as a function type with the answer first; a literal 2 is sent as an int.
        EXPECT_DEATH(message.sendMessage(), literally(message.method) + ".*" + literally(message.methodTypes) + ".*" +
                                         literally(message.sentTypes));
    }
}

} // namespace

/*
 * Checks that replacing an instance method or a class method answers the method it replaced, and
 * that later messages run the new implementation. This holds even for a subclass that registers no
 * methods of its own. Greeter registers both methods, while LoudGreeter names Greeter as its
 * superclass and adds nothing, so its messages reach Greeter's. Each case puts the original method
 * back so that later cases and tests start from 1 again.
 */
#include <platform/Message.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using platform::Class;
using platform::ClassBuilder;
using platform::Method;
using platform::Object;
using platform::RefPtr;
using platform::send;
using platform::sel;

class Greeter : public Object {
public:
    static Class& classObject()
    {
        // The builder chain registers each member function under its selector, and the
        // function-local static defines the class only once.
        static Class& definition = ClassBuilder<Greeter>("Greeter")
                                       .instanceMethod<&Greeter::greeting>("greeting")
                                       .classMethod<&Greeter::version>("version")
                                       .define();
        return definition;
    }
    static RefPtr<Greeter> create() { return platform::adoptRef(new Greeter(classObject())); }

    int newGreeting() const { return 2; }
    static int newVersion() { return 2; }

protected:
    // Protected so that LoudGreeter can inherit it and pass its own class object.
    explicit Greeter(const Class& objectClass) : Object(objectClass) {}

private:
    int greeting() const { return 1; }
    static int version() { return 1; }
};

class LoudGreeter final : public Greeter {
public:
    static Class& classObject()
    {
        static Class& definition = ClassBuilder<LoudGreeter>("LoudGreeter", &Greeter::classObject()).define();
        return definition;
    }
    static RefPtr<LoudGreeter> create() { return platform::adoptRef(new LoudGreeter(classObject())); }

private:
    using Greeter::Greeter;
};

TEST(ClassReplaceMethod, AnswersTheReplacedMethodAndMessagesUseTheNewOne)
{
    const RefPtr<Greeter> greeter = Greeter::create();
    const RefPtr<LoudGreeter> loudGreeter = LoudGreeter::create();
    // In the class-method case the receivers are the class objects themselves, which the code uses
    // as Object pointers to send messages to.
    const struct {
        const char* name;
        Object* receiver;
        Object* subclassReceiver;
        const char* selector;
        std::function<std::optional<Method>()> replace;
        std::function<void(const Method& original)> restore;
    } cases[] = {
        {"instance method", greeter.get(), loudGreeter.get(), "greeting",
         [] {
             return Greeter::classObject().replaceMethod(
                 platform::makeInstanceMethod<&Greeter::newGreeting>("greeting"));
         },
         [](const Method& original) { Greeter::classObject().replaceMethod(original); }},
        {"class method", &Greeter::classObject(), &LoudGreeter::classObject(), "version",
         [] {
             return Greeter::classObject().replaceClassMethod(
                 platform::makeClassMethod<&Greeter::newVersion>("version"));
         },
         [](const Method& original) { Greeter::classObject().replaceClassMethod(original); }},
    };
    for (const auto& replacement : cases) {
        SCOPED_TRACE(replacement.name);
        ASSERT_EQ(send<int>(replacement.receiver, sel(replacement.selector)), 1);
        // Taken before the replacement, so that the method returned by the replacement can be
        // compared field by field with what was registered.
        const Method old = *replacement.receiver->objectClass().findMethod(sel(replacement.selector));

        const std::optional<Method> replaced = replacement.replace();

        ASSERT_TRUE(replaced.has_value());
        EXPECT_EQ(replaced->selector, old.selector);
        EXPECT_EQ(replaced->imp, old.imp);
        EXPECT_EQ(replaced->signature, old.signature);
        EXPECT_EQ(send<int>(replacement.receiver, sel(replacement.selector)), 2);
        // The subclass has no entry of its own for the selector, so the change made to Greeter
        // shows through it.
        EXPECT_EQ(send<int>(replacement.subclassReceiver, sel(replacement.selector)), 2);

        // Reinstalls the original through the same replace call, so that later cases and tests
        // again answer 1.
        replacement.restore(*replaced);
        EXPECT_EQ(send<int>(replacement.receiver, sel(replacement.selector)), 1);
    }
}

} // namespace

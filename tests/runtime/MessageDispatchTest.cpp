/*
 * Checks platform::send against a three-level class chain built with ClassBuilder. A selector
 * resolves to the nearest registered method up the superclasses, and instance and class methods
 * are looked up separately. An unknown selector throws UnrecognizedSelector naming the class and
 * the selector, and exceptions from a method pass through as the same object. Arguments and a
 * large struct answer travel unchanged. Each method answers a number unique to the class that
 * defines it, so the answer shows which method ran.
 */
#include <platform/Message.h>

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Class;
using platform::ClassBuilder;
using platform::Object;
using platform::RefPtr;
using platform::send;
using platform::sel;

// What -echoObject:integer:real:text: received, and its receiver.
struct Received {
    // Kept as a pointer so the test can check that the receiver is the very object the message was
    // sent to.
    const Object* self;
    Object* object;
    long long integer;
    double real;
    const char* text;
};

// The exception that fail rethrows. It is set before each send and reset after the test.
std::exception_ptr pendingException;

// Shape <- Square <- Cube. Every answer tells which class's method ran.
class Shape : public Object {
public:
    static Class& classObject()
    {
        // A function-local static, so each class is defined once, on first use. Shape registers
        // fail as both an instance method and a class method under the same selector.
        static Class& definition = ClassBuilder<Shape>("Shape")
                                       .instanceMethod<&Shape::sides>("sides")
                                       .instanceMethod<&Shape::edges>("edges")
                                       .instanceMethod<&Shape::failAsInstance>("fail")
                                       .instanceMethod<&Shape::echo>("echoObject:integer:real:text:")
                                       .classMethod<&Shape::kind>("kind")
                                       .classMethod<&Shape::family>("family")
                                       .classMethod<&Shape::fail>("fail")
                                       .define();
        return definition;
    }
    static RefPtr<Shape> create() { return platform::adoptRef(new Shape(classObject())); }

protected:
    // Subclasses pass their own class, so an object dispatches by the class it was built with.
    explicit Shape(const Class& objectClass) : Object(objectClass) {}

private:
    // None of these members is virtual, so which body runs is decided only by the runtime's
    // lookup.
    int sides() const { return 0; }
    int edges() const { return 10; }
    void failAsInstance() const { fail(); }
    static void fail() { std::rethrow_exception(pendingException); }
    Received echo(Object* object, long long integer, double real, const char* text) const
    {
        return {this, object, integer, real, text};
    }
    static int kind() { return 1; }
    static int family() { return 9; }
};

class Square : public Shape {
public:
    static Class& classObject()
    {
        // Naming Shape's class as the superclass defines Shape first if it has not been defined
        // yet.
        static Class& definition = ClassBuilder<Square>("Square", &Shape::classObject())
                                       .instanceMethod<&Square::sides>("sides")
                                       .instanceMethod<&Square::area>("area")
                                       .classMethod<&Square::kind>("kind")
                                       .define();
        return definition;
    }
    static RefPtr<Square> create() { return platform::adoptRef(new Square(classObject())); }

protected:
    using Shape::Shape;

private:
    int sides() const { return 4; }
    int area() const { return 16; }
    static int kind() { return 2; }
};

class Cube final : public Square {
public:
    static Class& classObject()
    {
        // Cube registers only kind; everything else it answers comes from Square or Shape.
        static Class& definition =
            ClassBuilder<Cube>("Cube", &Square::classObject()).classMethod<&Cube::kind>("kind").define();
        return definition;
    }
    static RefPtr<Cube> create() { return platform::adoptRef(new Cube(classObject())); }

private:
    using Square::Square;
    static int kind() { return 3; }
};

class MessageDispatch : public ::testing::Test {
protected:
    RefPtr<Shape> shape = Shape::create();
    RefPtr<Square> square = Square::create();
    RefPtr<Cube> cube = Cube::create();
};

TEST_F(MessageDispatch, FindsTheNearestMethodUpTheSuperclassesAndClassMethodsForClasses)
{
    const struct {
        Object* receiver;
        const char* selector;
        int answer;
    } cases[] = {
        {square.get(), "sides", 4},                // its own method, not the superclass's
        {square.get(), "edges", 10},               // the superclass's
        {cube.get(), "edges", 10},                 // two levels up
        {cube.get(), "sides", 4},                  // the nearest of two
        {&Shape::classObject(), "kind", 1},        // a class method
        {&Cube::classObject(), "kind", 3},         // the class's own class method
        {&Square::classObject(), "family", 9},     // the superclass's class method
        {&Cube::classObject(), "family", 9},       // two levels up
    };
    for (const auto& message : cases) {
        SCOPED_TRACE(message.receiver->objectClass().name() + " " + message.selector);
        EXPECT_EQ(send<int>(message.receiver, sel(message.selector)), message.answer);
    }
}

TEST_F(MessageDispatch, UnknownSelectorThrowsNamingTheClassAndTheSelector)
{
    const struct {
        Object* receiver;
        const char* selector;
        std::string reason;
    } cases[] = {
        {square.get(), "fly", "-[Square fly]: unrecognized selector sent to instance"},
        {&Square::classObject(), "fly", "+[Square fly]: unrecognized selector sent to class"},
        // An instance method is not a class method, nor the other way round.
        {&Square::classObject(), "sides", "+[Square sides]: unrecognized selector sent to class"},
        {square.get(), "kind", "-[Square kind]: unrecognized selector sent to instance"},
        // A subclass's method is not its superclass's.
        {shape.get(), "area", "-[Shape area]: unrecognized selector sent to instance"},
    };
    for (const auto& message : cases) {
        SCOPED_TRACE(message.reason);
        try {
            send<int>(message.receiver, sel(message.selector));
            // Reached only if send returned, which is itself a failure here.
            ADD_FAILURE() << "no exception";
        } catch (const platform::UnrecognizedSelector& error) {
            EXPECT_EQ(error.what(), message.reason);
        }
    }
}

TEST_F(MessageDispatch, ExceptionOutOfTheMethodPassesThroughAsTheSameObject)
{
    // A standard exception, a non-class value and an UnrecognizedSelector. The last checks that an
    // error from a nested send is not replaced by one naming the outer fail.
    const std::vector<std::exception_ptr> thrown = {
        std::make_exception_ptr(std::runtime_error("from the method")),
        std::make_exception_ptr(42),
        // One from a deeper message stays as it was, not renamed after the outer one.
        std::make_exception_ptr(platform::UnrecognizedSelector(*cube, sel("deeper"))),
    };
    // Reaches both the instance method and the class method registered as fail.
    for (Object* receiver : {static_cast<Object*>(shape.get()), static_cast<Object*>(&Shape::classObject())}) {
        for (const std::exception_ptr& exception : thrown) {
            pendingException = exception;
            std::exception_ptr caught;
            try {
                send<void>(receiver, sel("fail"));
            } catch (...) {
                caught = std::current_exception();
            }
            // exception_ptr equality holds only for the same exception object.
            EXPECT_EQ(caught, exception);
        }
    }
    // Reset so that no later test finds a stale exception.
    pendingException = nullptr;
}

TEST_F(MessageDispatch, ArgumentsAndAnswerArriveUnchanged)
{
    // Compared by pointer below, so the very string must arrive, not a copy of its text.
    const char* const text = "text";
    // Negative zero equals positive zero under ==, so it is compared by bits below to show that
    // the sign survives.
    const double real = -0.0;

    // A Square* travels as the Object* it is; the answer is larger than registers hold.
    const Received received =
        send<Received>(shape, sel("echoObject:integer:real:text:"), square.get(), LLONG_MIN, real, text);

    EXPECT_EQ(received.self, shape.get());
    EXPECT_EQ(received.object, square.get());
    // LLONG_MIN checks that the full width and sign of a long long arrive without truncation.
    EXPECT_EQ(received.integer, LLONG_MIN);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(received.real), std::bit_cast<std::uint64_t>(real));
    EXPECT_EQ(received.text, text);
}

} // namespace

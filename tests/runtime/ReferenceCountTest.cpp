/*
 * Checks that an object's reference count follows each retain, release and autorelease. It also
 * checks that an exception thrown through a message send gives up the references taken on the way
 * in, newest first, while autoreleased objects wait for their scope. Thrower supplies a frame
 * reached through send that holds its own reference when it throws.
 */
#include "TrackedTest.h"

#include <platform/AutoreleasePool.h>
#include <platform/Message.h>

#include <string>
#include <vector>

namespace runtime_tests {
namespace {

using platform::Class;
using platform::Object;
using platform::RefPtr;
using platform::send;
using platform::sel;

using Lines = std::vector<std::string>;

struct Failure {};

// Takes a reference to what it is given, then throws while holding it.
class Thrower final : public Object {
public:
    static Class& classObject()
    {
        // The function-local static defines the class once, on first use. The constructor asks for
        // it, so the class always exists before any instance.
        static Class& definition =
            platform::ClassBuilder<Thrower>("Thrower").instanceMethod<&Thrower::holdAndThrow>("holdAndThrow:").define();
        return definition;
    }
    static RefPtr<Thrower> create() { return platform::adoptRef(new Thrower); }

private:
    Thrower() : Object(classObject()) {}
    void holdAndThrow(Object* object) const
    {
        const RefPtr<Object> held(object);
        throw Failure{};
    }
};

using ReferenceCount = TrackedTest;

TEST_F(ReferenceCount, FollowsEveryRetainReleaseAndAutorelease)
{
    void* const scope = objc_autoreleasePoolPush();
    Tracked* const object = Tracked::make("a");
    EXPECT_EQ(object->referenceCount(), 1);
    object->retain();
    EXPECT_EQ(object->referenceCount(), 2);
    EXPECT_EQ(object->autorelease(), object);
    EXPECT_EQ(object->referenceCount(), 2) << "autorelease gives the reference up only when the scope closes";
    // The pop gives up only the autoreleased reference: 2 - 1 = 1, so the object still lives and
    // the last release below destroys it.
    objc_autoreleasePoolPop(scope);
    EXPECT_EQ(object->referenceCount(), 1);
    EXPECT_EQ(Tracked::live(), 1);
    object->release();

    EXPECT_EQ(transcript.lines(), (Lines{"retain a", "autorelease a", "release a", "release a", "destroy a"}));
}

TEST_F(ReferenceCount, UnwindingGivesUpExactlyWhatIsHeldNewestFirst)
{
    const RefPtr<Thrower> thrower = Thrower::create();
    void* const scope = objc_autoreleasePoolPush();
    try {
        const RefPtr<Tracked> first = Tracked::create("a");
        // This object is held by the scope rather than by a local, so unwinding leaves it alone
        // until the pop below.
        Tracked::create("pending").autorelease();
        const RefPtr<Tracked> second = Tracked::create("b");
        const RefPtr<Tracked> firstAgain = first;
        // holdAndThrow retains b, then unwinds. Its holder releases b, then the locals release in
        // reverse order of declaration: firstAgain, second, first. Each object dies on the second
        // of its two releases.
        send<void>(thrower, sel("holdAndThrow:"), second.get());
        ADD_FAILURE() << "no exception";
    } catch (const Failure&) {
    }
    EXPECT_EQ(transcript.lines(), (Lines{"autorelease pending", "retain a", "retain b", "release b", "release a",
                                         "release b", "destroy b", "release a", "destroy a"}));
    EXPECT_EQ(Tracked::live(), 1) << "what the scope holds waits for the scope";

    transcript.clear();
    objc_autoreleasePoolPop(scope);
    EXPECT_EQ(transcript.lines(), (Lines{"release pending", "destroy pending"}));
}

} // namespace
} // namespace runtime_tests

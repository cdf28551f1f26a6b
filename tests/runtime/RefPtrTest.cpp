/*
 * Checks that RefPtr retains and releases a Tracked exactly as often as its ownership changes,
 * with one operation per case. Each case's transcript of reference events is compared with the
 * lines it expects. The cases run in sequence inside one test, so the transcript is cleared before
 * each case and the live count must be back to zero after each one. The TrackedTest fixture also
 * fails if any object outlives the test.
 */
#include "TrackedTest.h"

#include <platform/AutoreleasePool.h>
#include <platform/RefPtr.h>

#include <string>
#include <utility>
#include <vector>

namespace runtime_tests {
namespace {

using platform::adoptRef;
using platform::Object;
using platform::RefPtr;

using RefPtrTest = TrackedTest;

TEST_F(RefPtrTest, TakesAndGivesUpExactlyTheReferencesItHolds)
{
    const struct {
        const char* name;
        void (*run)();
        std::vector<std::string> transcript;
    } cases[] = {
        {"made from a pointer it takes a reference",
         [] {
             Tracked* const owned = Tracked::make("a");
             {
                 // Constructing from a raw pointer retains, so the count is 2 while held. The
                 // object is destroyed only after the manual release below, the second of the two
                 // releases.
                 const RefPtr<Tracked> held(owned);
                 EXPECT_EQ(owned->referenceCount(), 2);
             }
             owned->release();
         },
         {"retain a", "release a", "release a", "destroy a"}},
        {"adoptRef takes over the caller's reference",
         [] {
             // adoptRef does not retain, so the only lines are the final release and destroy.
             const RefPtr<Tracked> held = adoptRef(Tracked::make("a"));
             EXPECT_EQ(held->referenceCount(), 1);
         },
         {"release a", "destroy a"}},
        {"a copy takes its own",
         [] {
             const RefPtr<Tracked> held = Tracked::create("a");
             const RefPtr<Tracked> copy(held);
             EXPECT_EQ(copy.get(), held.get());
         },
         {"retain a", "release a", "release a", "destroy a"}},
        {"a move hands the reference over",
         [] {
             RefPtr<Tracked> held = Tracked::create("a");
             // No retain appears because the moved-from holder is emptied, so only moved releases
             // when the scope ends.
             const RefPtr<Tracked> moved(std::move(held));
             EXPECT_FALSE(held);
         },
         {"release a", "destroy a"}},
        {"a move to a holder of the base type hands the reference over",
         [] {
             RefPtr<Tracked> held = Tracked::create("a");
             const RefPtr<Object> moved(std::move(held));
             EXPECT_FALSE(held);
         },
         {"release a", "destroy a"}},
        {"assignment takes the new one, then gives up the old one",
         [] {
             RefPtr<Tracked> first = Tracked::create("a");
             const RefPtr<Tracked> second = Tracked::create("b");
             // The expected order is retain b, then release a and destroy a. At scope end, second
             // is destroyed first and releases b, then first releases b, and b is destroyed.
             first = second;
         },
         {"retain b", "release a", "destroy a", "release b", "release b", "destroy b"}},
        {"assignment to itself keeps the object",
         [] {
             RefPtr<Tracked> held = Tracked::create("a");
             const RefPtr<Tracked>& same = held;
             // Self-assignment still records a retain and a release. The object survives because
             // the new reference is taken before the old one is given up, so the count never
             // reaches zero.
             held = same;
             EXPECT_EQ(held->label(), "a");
         },
         {"retain a", "release a", "release a", "destroy a"}},
        {"move assignment gives up the old one",
         [] {
             RefPtr<Tracked> first = Tracked::create("a");
             RefPtr<Tracked> second = Tracked::create("b");
             // a is released and destroyed at this line. second is empty afterwards, so only first
             // releases b at scope end.
             first = std::move(second);
             EXPECT_FALSE(second);
         },
         {"release a", "destroy a", "release b", "destroy b"}},
        {"assigning nil gives up the reference",
         [] {
             RefPtr<Tracked> held = Tracked::create("a");
             held = nullptr;
             EXPECT_FALSE(held);
         },
         {"release a", "destroy a"}},
        {"autorelease() hands the reference to the scope",
         [] {
             void* const scope = objc_autoreleasePoolPush();
             RefPtr<Tracked> held = Tracked::create("a");
             // autorelease() empties the holder without releasing, so live stays 1 until the pop
             // gives up the reference.
             Tracked* const handedOn = held.autorelease();
             EXPECT_FALSE(held);
             EXPECT_EQ(handedOn->label(), "a");
             EXPECT_EQ(Tracked::live(), 1);
             objc_autoreleasePoolPop(scope);
         },
         {"autorelease a", "release a", "destroy a"}},
        {"autorelease() of an empty holder needs no scope",
         [] {
             RefPtr<Tracked> empty;
             // An empty holder has nothing to hand over, so no scope is needed and nothing is
             // recorded.
             EXPECT_EQ(empty.autorelease(), nullptr);
         },
         {}},
    };
    for (const auto& operation : cases) {
        SCOPED_TRACE(operation.name);
        // Drops the previous case's lines so that each comparison sees only its own events.
        transcript.clear();
        operation.run();
        EXPECT_EQ(transcript.lines(), operation.transcript);
        EXPECT_EQ(Tracked::live(), 0);
    }
}

} // namespace
} // namespace runtime_tests

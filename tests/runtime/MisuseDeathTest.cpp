/*
 * Checks that each misuse of autorelease scopes or of reference counts ends the process with a
 * message that names the mistake. Every case runs inside a gtest death test, so the misuse cannot
 * disturb the parent's scopes or its count of live Tracked objects. The fixture selects the
 * threadsafe death test style, which starts a fresh run of the test binary for each check.
 */
#include "Tracked.h"

#include <platform/AutoreleasePool.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace runtime_tests {
namespace {

class RuntimeMisuseDeathTest : public ::testing::Test {
protected:
    RuntimeMisuseDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(RuntimeMisuseDeathTest, AutoreleaseWithNoOpenScopeFailsLoudly)
{
    const struct {
        const char* name;
        std::function<void()> misuse;
    } cases[] = {
        {"no scope ever opened", [] { Tracked::make("a")->autorelease(); }},
        {"the only scope closed",
         [] {
             // Pushing and then popping at once leaves the thread with no open scope again, so the
             // autorelease below finds none even though a scope did exist.
             objc_autoreleasePoolPop(objc_autoreleasePoolPush());
             // create answers a RefPtr temporary, and its autorelease tries to hand that reference
             // to the scope that is no longer open.
             Tracked::create("a").autorelease();
         }},
    };
    for (const auto& autorelease : cases) {
        SCOPED_TRACE(autorelease.name);
        EXPECT_DEATH(autorelease.misuse(), "autorelease of a Tracked with no autorelease scope open");
    }
}

TEST_F(RuntimeMisuseDeathTest, PopOfATokenThatIsNoOpenScopeFailsLoudly)
{
    const struct {
        const char* name;
        std::function<void()> misuse;
    } cases[] = {
        {"null", [] { objc_autoreleasePoolPop(nullptr); }},
        {"never answered by a push",
         [] {
             // The push leaves a scope open, so the failure comes from the unknown token and not
             // from the thread having no scope at all.
             objc_autoreleasePoolPush();
             objc_autoreleasePoolPop(reinterpret_cast<void*>(std::uintptr_t{0x1000}));
         }},
        {"popped twice",
         [] {
             void* const token = objc_autoreleasePoolPush();
             objc_autoreleasePoolPop(token);
             objc_autoreleasePoolPop(token);
         }},
        {"closed with its outer scope",
         [] {
             void* const outer = objc_autoreleasePoolPush();
             void* const inner = objc_autoreleasePoolPush();
             // Popping the outer scope also closes the inner one nested in it, so the later pop of
             // inner names a closed scope.
             objc_autoreleasePoolPop(outer);
             objc_autoreleasePoolPop(inner);
         }},
        {"closed, its place now taken by an autoreleased object",
         [] {
             // This scope stays open after the inner pop, so the autorelease succeeds and its
             // object takes the spot that the inner token marked.
             objc_autoreleasePoolPush();
             void* const inner = objc_autoreleasePoolPush();
             objc_autoreleasePoolPop(inner);
             Tracked::make("a")->autorelease();
             objc_autoreleasePoolPop(inner);
         }},
    };
    for (const auto& pop : cases) {
        SCOPED_TRACE(pop.name);
        // The .* stands for the token as it is printed.
        EXPECT_DEATH(pop.misuse(), "objc_autoreleasePoolPop: .* is not the token of a scope open on this thread");
    }
}

// Once the count is zero the object is being destroyed; the only release that can still find it is one
// its own destruction sets off.
TEST_F(RuntimeMisuseDeathTest, ReleaseWithNoReferenceLeftFailsLoudly)
{
    // object is captured by reference so that the action sees the pointer assigned after make
    // returns. Inside the destructor the count is already zero, so that release is the second one.
    EXPECT_DEATH(
        {
            Tracked* object = nullptr;
            object = Tracked::make("a", [&object] { object->release(); });
            object->release();
        },
        "release of a Tracked that has no reference left");
}

} // namespace
} // namespace runtime_tests

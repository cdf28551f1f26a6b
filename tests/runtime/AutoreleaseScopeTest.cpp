/*
 * Checks the runtime's autorelease scopes with objects that log their releases and their
 * destruction. Popping a scope releases each autorelease it received, newest first and once per
 * autorelease, and popping an outer token also closes every scope pushed after it. The transcript
 * is cleared just before each pop, so only the pop's traffic is compared.
 */
#include "TrackedTest.h"

#include <platform/AutoreleasePool.h>

#include <functional>
#include <string>
#include <vector>

namespace runtime_tests {
namespace {

using Lines = std::vector<std::string>;

using AutoreleaseScope = TrackedTest;

TEST_F(AutoreleaseScope, GivesUpEachAutoreleaseNewestFirstWhenItCloses)
{
    void* const scope = objc_autoreleasePoolPush();
    Tracked::make("a")->autorelease();
    Tracked* const twice = Tracked::make("b");
    twice->retain();
    twice->autorelease();
    Tracked::make("c")->autorelease();
    // b now has two references and two entries in the scope. The pop releases b, c, b, a; the
    // first release of b leaves it one reference, so b is destroyed only at the second.
    twice->autorelease();
    // Nothing is released before the pop.
    EXPECT_EQ(Tracked::live(), 3);

    transcript.clear();
    objc_autoreleasePoolPop(scope);
    EXPECT_EQ(transcript.lines(),
              (Lines{"release b", "release c", "destroy c", "release b", "destroy b", "release a", "destroy a"}));
}

TEST_F(AutoreleaseScope, InnerScopeGivesUpOnlyItsOwn)
{
    void* const outer = objc_autoreleasePoolPush();
    Tracked::make("outer")->autorelease();
    void* const inner = objc_autoreleasePoolPush();
    Tracked::make("inner")->autorelease();

    transcript.clear();
    objc_autoreleasePoolPop(inner);
    EXPECT_EQ(transcript.lines(), (Lines{"release inner", "destroy inner"}));

    // The outer scope is innermost again.
    Tracked::make("later")->autorelease();
    transcript.clear();
    objc_autoreleasePoolPop(outer);
    EXPECT_EQ(transcript.lines(), (Lines{"release later", "destroy later", "release outer", "destroy outer"}));
}

TEST_F(AutoreleaseScope, PoppingAnOuterTokenClosesEveryInnerScopeNewestFirst)
{
    void* const outer = objc_autoreleasePoolPush();
    Tracked::make("a")->autorelease();
    // These tokens are never popped themselves; popping outer closes all three inner scopes.
    objc_autoreleasePoolPush();
    Tracked::make("b")->autorelease();
    objc_autoreleasePoolPush();
    objc_autoreleasePoolPush();
    Tracked::make("c")->autorelease();

    transcript.clear();
    objc_autoreleasePoolPop(outer);
    EXPECT_EQ(transcript.lines(),
              (Lines{"release c", "destroy c", "release b", "destroy b", "release a", "destroy a"}));

    // Nothing of the closed scopes is left to confuse the next one.
    void* const next = objc_autoreleasePoolPush();
    Tracked::make("d")->autorelease();
    transcript.clear();
    objc_autoreleasePoolPop(next);
    EXPECT_EQ(transcript.lines(), (Lines{"release d", "destroy d"}));
}

TEST_F(AutoreleaseScope, ReleaseDuringThePopMayAutoreleaseMore)
{
    const struct {
        const char* name;
        std::function<void()> whileDestroyed;
    } cases[] = {
        {"into the closing scope", [] { Tracked::make("fresh")->autorelease(); }},
        {"into a scope of its own",
         [] {
             void* const own = objc_autoreleasePoolPush();
             Tracked::make("fresh")->autorelease();
             objc_autoreleasePoolPop(own);
         }},
    };
    for (const auto& destruction : cases) {
        SCOPED_TRACE(destruction.name);
        void* const scope = objc_autoreleasePoolPush();
        Tracked::make("older")->autorelease();
        // The second argument runs while a is being destroyed, as the transcript shows, so fresh
        // is autoreleased in the middle of the pop. In both rows fresh is released and destroyed
        // before older, so the pop handles entries added while it runs.
        Tracked::make("a", destruction.whileDestroyed)->autorelease();

        transcript.clear();
        objc_autoreleasePoolPop(scope);
        EXPECT_EQ(transcript.lines(), (Lines{"release a", "destroy a", "autorelease fresh", "release fresh",
                                             "destroy fresh", "release older", "destroy older"}));
        // Nothing outlives the pop, including the object made during it.
        EXPECT_EQ(Tracked::live(), 0);
    }
}

} // namespace
} // namespace runtime_tests

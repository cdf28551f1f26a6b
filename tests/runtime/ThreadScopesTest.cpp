/*
 * Checks that autorelease scopes belong to one thread. A pop on one thread gives up only that
 * thread's objects. A thread that ends with scopes still open gives up what they hold. An
 * autorelease on a thread with no scope of its own fails even while another thread has a scope
 * open.
 */
#include "TrackedTest.h"

#include <platform/AutoreleasePool.h>

#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace runtime_tests {
namespace {

using Lines = std::vector<std::string>;

using ThreadScopes = TrackedTest;

TEST_F(ThreadScopes, PopOnOneThreadLeavesTheOtherThreadsScopeAlone)
{
    std::binary_semaphore workerFilled{0};
    std::binary_semaphore mainPopped{0};

    void* const mainScope = objc_autoreleasePoolPush();
    Tracked::make("main")->autorelease();
    std::thread worker([&] {
        void* const first = objc_autoreleasePoolPush();
        Tracked::make("worker 1")->autorelease();
        objc_autoreleasePoolPop(first);

        void* const second = objc_autoreleasePoolPush();
        Tracked::make("worker 2")->autorelease();
        // The two semaphores fix the order. The worker waits here with worker 2 in its open scope
        // while the main thread pops, so each thread's pop can be checked against the other
        // thread's object.
        workerFilled.release();
        mainPopped.acquire();
        objc_autoreleasePoolPop(second);
    });

    workerFilled.acquire();
    // 2 counts main and worker 2; worker 1 was already given up by the worker's first pop.
    EXPECT_EQ(Tracked::live(), 2) << "the worker's pop gave up the main thread's object";
    objc_autoreleasePoolPop(mainScope);
    EXPECT_EQ(Tracked::live(), 1) << "the main thread's pop gave up the worker's object";
    mainPopped.release();
    worker.join();

    EXPECT_EQ(transcript.lines(),
              (Lines{"autorelease main", "autorelease worker 1", "release worker 1", "destroy worker 1",
                     "autorelease worker 2", "release main", "destroy main", "release worker 2",
                     "destroy worker 2"}));
}

TEST_F(ThreadScopes, ThreadThatEndsWithScopesOpenGivesUpWhatTheyHoldNewestFirst)
{
    std::thread([] {
        objc_autoreleasePoolPush();
        Tracked::make("a")->autorelease();
        objc_autoreleasePoolPush();
        // b's destructor autoreleases a new object while the thread's scopes are being closed. The
        // expected lines show that object given up right after b and before a.
        Tracked::make("b", [] { Tracked::make("set off")->autorelease(); })->autorelease();
    }).join();

    EXPECT_EQ(transcript.lines(), (Lines{"autorelease a", "autorelease b", "release b", "destroy b",
                                         "autorelease set off", "release set off", "destroy set off", "release a",
                                         "destroy a"}));
}

TEST(ThreadScopesDeathTest, AutoreleaseFindsNoScopeOpenOnAnotherThread)
{
    // Set here because this test has no fixture that sets it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            objc_autoreleasePoolPush();
            std::thread([] { Tracked::make("a")->autorelease(); }).join();
        },
        "autorelease of a Tracked with no autorelease scope open on this thread");
}

} // namespace
} // namespace runtime_tests

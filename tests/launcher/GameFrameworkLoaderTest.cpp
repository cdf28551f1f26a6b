#include "ExpectedTranscripts.h"
#include "LauncherFixture.h"

#include <GameFrameworkLoader.h>
#include <platform/NSString.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

namespace launcher_test {
namespace {

using testing::Contains;

using GameFrameworkLoaderTest = LauncherFixture;

// The last message and what followed it.
Transcript fromLastMessage(const Transcript& transcript)
{
    // Searches from the end for the newest entry that starts with '[', which is a message rather
    // than reference traffic; when there is none, the whole transcript comes back.
    const auto last = std::find_if(transcript.rbegin(), transcript.rend(),
                                   [](const std::string& entry) { return entry.starts_with('['); });
    // A reverse iterator's base() points one past its element, so std::prev gives the message
    // itself. For {"[a]", "retain x", "[b]", "release y"} the answer is {"[b]", "release y"}.
    return {last == transcript.rend() ? transcript.begin() : std::prev(last.base()), transcript.end()};
}

TEST_F(GameFrameworkLoaderTest, SendsEachMessageOnceInOrderAndLeavesTheGameToTheScope)
{
    // Without a controller, the loader hands the game the executable header. When a controller
    // exists, the rows expect only a retain and a release of the controller in its place.
    const Transcript headerHandedOver = {"[game setExecuteHeader: executable header]"};
    const struct {
        const char* name;
        bool isLoaded;
        // A failed load leaves the expected transcript unchanged, because the loader is expected
        // to ask for the principal class either way.
        bool loadSucceeds;
        bool hasController;
        // Empty when the bundle reports that it is loaded already, so no load message is expected.
        Transcript loading;
        Transcript afterAppController;
    } cases[] = {
        {"not loaded yet", false, true, false, {"[framework bundle load]"}, headerHandedOver},
        {"load fails", false, false, false, {"[framework bundle load]"}, headerHandedOver},
        {"loaded already", true, true, false, {}, headerHandedOver},
        {"controller exists", true, true, true, {}, {"retain controller", "release controller"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage& stage = restage();
        stage.isLoaded = c.isLoaded;
        stage.loadSucceeds = c.loadSucceeds;
        // The stage holds no controller by default, so only this row makes appController answer
        // non-nil.
        if (c.hasController)
            stage.appController = makeRecordingController();
        // The framework bundle is retained for the loader's own use and released at the end, while
        // the game is retained and then autoreleased, so it reaches the caller alive without the
        // caller owning it.
        const Transcript load = concat({untilBundleWithPath(),
                                        {"retain framework bundle", "[framework bundle isLoaded]"},
                                        c.loading,
                                        {"[framework bundle principalClass]", "[principal class getInstance]",
                                         "retain game", "[game appController]"},
                                        c.afterAppController,
                                        {"release framework bundle", "release framework path", "autorelease game"}});
        {
            // The row has a scope of its own, so the game's autorelease is given up inside the row
            // and its release can be checked below.
            const AutoreleaseScope scope;
            EXPECT_EQ(LoadGameFramework(), stage.game.get());
            EXPECT_EQ(stage.transcript, load);
            // The stage's own reference is not counted. The one left is the pending autorelease
            // that keeps the answered game alive until the scope closes.
            EXPECT_EQ(stage.referencesHeldElsewhere(), (References{{"game", 1}}));
        }
        // The game goes last into the scope, so it comes out first.
        EXPECT_EQ(stage.transcript, concat({load, {"release game", "release framework path"}}));
        // Once the scope has closed, only the stage holds the game.
        EXPECT_EQ(stage.referencesHeldElsewhere(), References{});
    }
}

TEST_F(GameFrameworkLoaderTest, AnswersNilAndSendsNothingFurtherWhenAnAnswerIsNil)
{
    const struct {
        const char* name;
        void (*makeNil)(Stage&);
        Transcript transcript;
    } cases[] = {
        {"no main bundle",
         [](Stage& stage) {
             stage.mainBundle = nullptr;
             stage.frameworkBundle = nullptr;
         },
         {"[NSBundle mainBundle]", "[NSBundle bundleWithPath: nil]"}},
        {"no bundle at the framework path", [](Stage& stage) { stage.frameworkBundle = nullptr; },
         concat({untilBundleWithPath(), {"release framework path"}})},
        {"no principal class", [](Stage& stage) { stage.principalClass = nullptr; },
         concat({untilBundleWithPath(),
                 {"retain framework bundle", "[framework bundle isLoaded]", "[framework bundle load]",
                  "[framework bundle principalClass]", "release framework bundle", "release framework path"}})},
        {"no instance", [](Stage& stage) { stage.game = nullptr; },
         concat({untilBundleWithPath(),
                 {"retain framework bundle", "[framework bundle isLoaded]", "[framework bundle load]",
                  "[framework bundle principalClass]", "[principal class getInstance]", "release framework bundle",
                  "release framework path"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage& stage = restage();
        c.makeNil(stage);
        // Every nil answer ends the loading, and the expected transcript closes with the releases
        // of whatever the loader had taken up to that point.
        EXPECT_EQ(LoadGameFramework(), nullptr);
        EXPECT_EQ(stage.transcript, c.transcript);
        EXPECT_EQ(stage.referencesHeldElsewhere(), References{});
    }
}

TEST_F(GameFrameworkLoaderTest, AppendsTheRelativePathAsPlainText)
{
    // The trailing slash stays. The relative path is appended as it stands, so the framework path
    // gets a double slash.
    stage().bundlePath = platform::NSString::create("/x/y/");
    LoadGameFramework();
    EXPECT_THAT(stage().transcript, Contains("[NSBundle bundleWithPath: \"/x/y//Frameworks/GameFramework.framework\"]"));
}

TEST_F(GameFrameworkLoaderTest, PassesEachExceptionOnAfterGivingUpWhatItHolds)
{
    // Once the framework bundle is retained, every later failure ends with these two releases.
    const Transcript releaseBundleAndPath = {"release framework bundle", "release framework path"};
    const struct {
        const char* selector;
        Transcript fromFailure;
    } cases[] = {
        {"mainBundle", {"[NSBundle mainBundle]"}},
        {"bundlePath", {"[main bundle bundlePath]", "release main bundle"}},
        {"stringByAppendingString:",
         {"[bundle path stringByAppendingString: \"/Frameworks/GameFramework.framework\"]", "release bundle path"}},
        {"bundleWithPath:",
         {"[NSBundle bundleWithPath: \"/Game.app/Frameworks/GameFramework.framework\"]", "release framework path"}},
        {"isLoaded", concat({{"[framework bundle isLoaded]"}, releaseBundleAndPath})},
        {"load", concat({{"[framework bundle load]"}, releaseBundleAndPath})},
        {"principalClass", concat({{"[framework bundle principalClass]"}, releaseBundleAndPath})},
        {"getInstance", concat({{"[principal class getInstance]"}, releaseBundleAndPath})},
        {"appController", concat({{"[game appController]", "release game"}, releaseBundleAndPath})},
        {"setExecuteHeader:",
         concat({{"[game setExecuteHeader: executable header]", "release game"}, releaseBundleAndPath})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        Stage& stage = restage();
        stage.failingSelector = c.selector;
        EXPECT_EQ(exceptionOutOf([] { LoadGameFramework(); }), stage.exception);
        // Only the failing message and the releases after it are compared. When bundlePath fails,
        // the only release that follows is the main bundle's. When appController fails, the game's
        // retain is undone before the bundle and the path go.
        EXPECT_EQ(fromLastMessage(stage.transcript), c.fromFailure);
        // No reference is left pending, so after a failure the game is released rather than
        // autoreleased.
        EXPECT_EQ(stage.referencesHeldElsewhere(), References{});
    }
}

} // namespace
} // namespace launcher_test

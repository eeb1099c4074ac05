// The Back key (Android only) and the exit dialog on the home screen and the level list.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "support/AssembledShell.h"

using namespace mk;

namespace {

// Sends the Back key through the engine's lifecycle handler and follows the exit dialog to its two
// ends, staying or asking to quit. The handler is installed on Android when the level list is
// entered, and back() sends nothing while there is none. The event comes back to the test, which
// can then see whether the shell took the key from the system. The last test repeats the path in a
// whole Game, driven by script lines.
struct ExitDialog : test::AssembledShell {
    BackKeyEvent back() {
        BackKeyEvent e;
        if (engine->lifecycle().onBackKey) engine->lifecycle().onBackKey(e);
        return e;
    }
};

}  // namespace

TEST_F(ExitDialog, OffAndroidTheShellNeverTakesTheBackKey) {
    start();
    toLevelPage();
    // Entering the list is what installs the handler on Android, so it is checked after
    // toLevelPage().
    EXPECT_FALSE(engine->lifecycle().onBackKey);
}

TEST_F(ExitDialog, BeforeTheListIsFirstEnteredBackKeepsTheSystemsAction) {
    android = true;
    start();
    // Runs the splash to its end and stops on the home screen, short of the list.
    frames(ShellRoot::kSplashEndFrame);
    ASSERT_EQ(shell().screen(), ShellRoot::kHomePage);
    EXPECT_FALSE(engine->lifecycle().onBackKey);
    tap("play_btn");
    EXPECT_TRUE(engine->lifecycle().onBackKey);
}

TEST_F(ExitDialog, BackUnlocksInputAndAsksAndStayingLeavesInputUnlocked) {
    // Both ways of staying, each on a newly started shell, so the second does not lean on what the
    // first left behind.
    for (const char* stay : {"Exit_mc/btn2", "Exit_mc/cls_btn"}) {
        android = true;
        start();
        toLevelPage();
        shell().enablefalse();  // as a download or the celebration holds it
        BackKeyEvent e = back();
        EXPECT_TRUE(e.defaultPrevented) << stay;
        EXPECT_TRUE(named("Exit_mc").visible) << stay;
        // The dialog is answered by taps, so a lock still held here would leave the player unable
        // to answer.
        EXPECT_FALSE(shell().inputLocked()) << stay;
        ASSERT_TRUE(tap(stay)) << stay;
        EXPECT_FALSE(named("Exit_mc").visible) << stay;
        EXPECT_FALSE(shell().inputLocked()) << stay;
        EXPECT_FALSE(engine->lifecycle().quitRequested) << stay;
    }
}

TEST_F(ExitDialog, LeavingFromTheListRemovesTheHostedLevelFirst) {
    android = true;
    start();
    toLevelPage();
    fakeHostedRoom(3);
    back();
    tap("Exit_mc/btn1");
    EXPECT_TRUE(engine->lifecycle().quitRequested);
    EXPECT_FALSE(named("Exit_mc").visible);
    EXPECT_FALSE(named("sett_menu").visible);
    EXPECT_FALSE(shell().Levelenterplaybtn);
    // The level's sounds must end with it, not play on behind the closed dialog.
    EXPECT_TRUE(playing().empty());
}

TEST_F(ExitDialog, LeavingDuringADownloadAttachesNoLevelAfterwards) {
    android = true;
    start();
    toLevelPage();
    // More than enough for level 3, so the tap starts a download and does not open the store.
    shell().kept.tcoin = 1000;
    tap("levelsel/Level3");
    back();
    tap("Exit_mc/btn1");
    EXPECT_TRUE(engine->lifecycle().quitRequested);
    // Whatever the loader still had in hand is turned away.
    for (int i = 0; i < 200 && engine->hasPollers(); ++i) frames(1);
    // Some frames more, so that a level attached late would show up in the checks below.
    frames(10);
    EXPECT_EQ(named("game1").numChildren(), 0);
    EXPECT_FALSE(shell().Levelenterplaybtn);
}

TEST_F(ExitDialog, OnTheHomeScreenBackAsksAndYesEndsTheApp) {
    android = true;
    start();
    toLevelPage();
    // The handler set up by the list still serves the home screen after the list is left.
    shell().clip().stopAt(ShellRoot::kHomePage);
    back();
    EXPECT_TRUE(named("Exit_mc").visible);
    tap("Exit_mc/btn1");
    EXPECT_FALSE(named("Exit_mc").visible);
    EXPECT_TRUE(engine->lifecycle().quitRequested);
}

// The same through the headless driver, as a level author would check it.
TEST(ExitDialogScript, BackOnBothScreensWithAndroidOn) {
    // Declared before the game, so it is destroyed after it and the data folder exists for as long
    // as the game does.
    test::TempFolder folder;
    Options o;
    o.headless = true;
    o.android = true;
    o.dataDir = folder.path.string();
    // A fixed clock and seed make the run repeatable.
    o.clockMs = 1.7e12;
    o.seed = 1;
    Game game(o);
    ScriptDriver driver(game);
    // The last Back comes while the store is open: staying must close the dialog only, since the
    // script then taps the store's own close button.
    ScriptResult r = driver.runText(R"(
frames 100
expect screen Home_Page
tap play_btn
expect screen level_Page
key back
expect visible Exit_mc
tap Exit_mc/btn2
expect hidden Exit_mc
key back
tap Exit_mc/cls_btn
expect hidden Exit_mc
tap storebtn
expect visible store_mc
key back
expect visible Exit_mc
tap Exit_mc/btn2
tap store_mc/Close_btn
expect hidden store_mc
)");
    EXPECT_TRUE(r.ok) << r.line << ": " << r.message;
    // Three times Back and three times staying must not have asked to quit.
    EXPECT_FALSE(game.engine().lifecycle().quitRequested);
    game.shell().clip().stopAt(ShellRoot::kHomePage);
    r = driver.runText(R"(
expect screen Home_Page
key back
expect visible Exit_mc
tap Exit_mc/btn1
expect hidden Exit_mc
)");
    EXPECT_TRUE(r.ok) << r.line << ": " << r.message;
    EXPECT_TRUE(game.engine().lifecycle().quitRequested);
}

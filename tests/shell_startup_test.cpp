// The shell as the app starts: the start-up steps, the splash, the home screen, the input lock.
#include <gtest/gtest.h>

#include "platform/save/Amf3.h"
#include "platform/art/ArtLibrary.h"
#include "shell/ShellArt.h"
#include "support/ShellFixture.h"

using namespace mk;
using mk::test::ShellFixture;

namespace {

// Adds nothing to the fixture but the suite's name. The tests call start() themselves, which lets
// some of them write a save file first.
struct ShellStartUp : ShellFixture {};

}  // namespace

TEST_F(ShellStartUp, StartsOnMainLoadWithTheDefaultsAndAFreshSaveFile) {
    ShellRoot& s = start();
    EXPECT_EQ(s.screen(), "main_load");
    EXPECT_TRUE(s.displayMode().stretchToFill);
    EXPECT_TRUE(s.displayMode().landscape);
    EXPECT_EQ(s.kept.tcoin, 100);
    EXPECT_FALSE(s.kept.soundmute);
    EXPECT_TRUE(s.kept.unlock(1));
    EXPECT_FALSE(s.kept.unlock(2));
    EXPECT_FALSE(s.kept.walkunlock(1));
    EXPECT_EQ(s.kept.lastdatetimestamp, 0);
    EXPECT_FALSE(s.MainGame_Pausevar);
    EXPECT_FALSE(s.Android_APP_ID.empty());
    EXPECT_FALSE(s.Android_Interstitial_AD_ID.empty());
    EXPECT_TRUE(storage.exists(MainData::kFileName));  // the empty record, written
    EXPECT_TRUE(engine->lifecycle().onActivate);
    EXPECT_TRUE(engine->lifecycle().onDeactivate);
}

TEST_F(ShellStartUp, WhatTheSaveFileHoldsReplacesTheDefaults) {
    // The record names only three keys, and each differs from its default: 40 coins instead of
    // 100, muted instead of not, and level 7 open.
    auto record = amf3::Value::object();
    record.set("tcoin", amf3::Value::integer(40));
    record.set("soundmute", amf3::Value::boolean(true));
    record.set("Level7unlock", amf3::Value::boolean(true));
    // Has to be on disk before start(), since that is when the save is read.
    ASSERT_TRUE(storage.writeAtomic(MainData::kFileName, amf3::encode(record)));
    ShellRoot& s = start();
    EXPECT_EQ(s.kept.tcoin, 40);
    EXPECT_TRUE(s.kept.soundmute);
    EXPECT_TRUE(s.kept.unlock(7));
}

TEST_F(ShellStartUp, AnUnreadableSaveGivesTheDefaultsQuietly) {
    // Nonempty bytes that do not make a usable record: the start must neither fail nor take
    // anything from them.
    ASSERT_TRUE(storage.writeAtomic(MainData::kFileName, {0x0a, 0x0b, 0xff, 0x00}));
    ShellRoot& s = start();
    EXPECT_EQ(s.kept.tcoin, 100);
    EXPECT_EQ(s.screen(), "main_load");
}

TEST_F(ShellStartUp, TheSplashMovesToTheHomePageAtItsFrame100) {
    ShellRoot& s = start();
    Clip* splash = s.clip().child("SplashClip");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isPlaying());
    // The splash stands on frame 1 after the start, so kSplashEndFrame - 2 steps bring it to the
    // frame just before its end: 98 steps to frame 99 when the end is 100.
    frames(ShellRoot::kSplashEndFrame - 2);
    EXPECT_EQ(splash->currentFrame(), ShellRoot::kSplashEndFrame - 1);
    EXPECT_EQ(s.screen(), "main_load");
    // Checked one frame before the change, so that the missing pictures below prove a release and
    // not that they were never loaded.
    EXPECT_TRUE(engine->art().has(shellart::id("splash_bg")));
    frames(1);
    EXPECT_EQ(s.screen(), "Home_Page");
    // Looked up by name again, because the pointer taken above is not to be used once the clip has
    // left the tree.
    EXPECT_EQ(s.clip().child("SplashClip"), nullptr);
    // Its pictures go with it; the home screen's stay.
    EXPECT_FALSE(engine->art().has(shellart::id("splash_bg")));
    EXPECT_FALSE(engine->art().has(shellart::id("splash_emblem")));
    EXPECT_TRUE(engine->art().has(shellart::id("home_bg")));
    frames(200);  // nothing leads back to the start-up screen
    EXPECT_EQ(s.screen(), "Home_Page");
}

TEST_F(ShellStartUp, ScaleModeClipSetsTheDisplayModeAgainWhenMade) {
    ShellRoot& s = start();
    // Once by the start-up itself and once by the clip made on "main_load".
    EXPECT_EQ(s.displayMode().applications, 2);
}

TEST_F(ShellStartUp, HomePlayButtonLocksInputAndOpensTheLevelList) {
    ShellRoot& s = start();
    frames(ShellRoot::kSplashEndFrame);
    Clip& play = named("play_btn");
    EXPECT_TRUE(play.handCursor);
    EXPECT_FALSE(named("Exit_mc").visible);
    bool lockedOnEntry = false;
    // The lock is sampled by a script on the level list's frame, because it may already be
    // released when the tap returns. The flag starts false, so the check also fails if the script
    // never runs.
    s.clip().setFrameScript(3, [&](Clip&) { lockedOnEntry = s.inputLocked(); });
    EXPECT_TRUE(tap(play));
    EXPECT_EQ(s.screen(), "level_Page");
    EXPECT_TRUE(lockedOnEntry);
}

TEST_F(ShellStartUp, InputLockIsASwitchOverTheWholeShellTree) {
    ShellRoot& s = start();
    frames(ShellRoot::kSplashEndFrame);
    // Locked twice on purpose: a lock that counted its calls would still hold after the single
    // release below.
    s.enablefalse();
    s.enablefalse();
    EXPECT_TRUE(s.inputLocked());
    // A locked shell refuses the tap, so the button's handler does not run and the screen stays.
    EXPECT_FALSE(tap(named("play_btn")));
    EXPECT_EQ(s.screen(), "Home_Page");
    s.enabletrue();  // one release ends any number of locks
    EXPECT_FALSE(s.inputLocked());
    EXPECT_TRUE(tap(named("play_btn")));
    EXPECT_EQ(s.screen(), "level_Page");
}

TEST_F(ShellStartUp, DeactivationMarksTheAppPausedAndActivationClearsIt) {
    ShellRoot& s = start();
    // The handlers are called directly, as the platform would call them; start() has installed
    // them.
    engine->lifecycle().onDeactivate();
    EXPECT_TRUE(s.MainGame_Pausevar);
    engine->lifecycle().onActivate();
    EXPECT_FALSE(s.MainGame_Pausevar);
}

TEST_F(ShellStartUp, AnyShellClipFindsItsShellRoot) {
    ShellRoot& s = start();
    frames(ShellRoot::kSplashEndFrame);
    // The lookup goes from a clip up through its parents. The stage's root lies above the shell,
    // so it finds none.
    EXPECT_EQ(ShellRoot::of(named("play_btn")), &s);
    EXPECT_EQ(ShellRoot::of(engine->stage().root()), nullptr);
}

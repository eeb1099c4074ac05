// The music loop's starts and stops, mute, and the app going to the background and back.
#include <gtest/gtest.h>

#include "support/AssembledShell.h"

using namespace mk;

namespace {

struct Music : test::AssembledShell {
    void openMenu() {
        tap("sett_menu/mc");
        ASSERT_EQ(named("sett_menu").currentFrame(), 2);
    }
    bool plays(const std::string& name) {
        auto now = playing();
        return std::find(now.begin(), now.end(), name) != now.end();
    }
};

}  // namespace

TEST_F(Music, AStartWhileTheLoopPlaysReplacesItInsteadOfAddingASecondLoop) {
    start();
    toLevelPage();
    fakeHostedRoom(1);
    SoundChannelPtr first = shell().BgSoundChanel;
    ASSERT_TRUE(first && first->playing());
    shell().startMusicLoop();
    EXPECT_FALSE(first->playing());
    EXPECT_TRUE(shell().BgSoundChanel->playing());
    EXPECT_EQ(audio->log().back().repeats, std::numeric_limits<int32_t>::max());
}

// Where the music may start, and whether it does, from each state of the shell.
TEST_F(Music, StartsOnlyWhenARoomIsShownWithSoundOnInTheForeground) {
    struct Case {
        const char* what;
        bool muted, roomShown;
        bool activate;  // else: unmute from the menu
        bool starts;
    } cases[] = {
        {"activate in a room", false, true, true, true},
        {"activate in a room, muted", true, true, true, false},
        {"activate during a title", false, false, true, false},
        {"unmute in a room", true, true, false, true},
        {"unmute during a title", true, false, false, false},
    };
    for (const Case& c : cases) {
        start();
        toLevelPage();
        shell().kept.soundmute = c.muted;
        shell().CrtLevelNum = 1;
        named("sett_menu").visible = true;
        shell().Levelenterplaybtn = c.roomShown;
        int before = loopsStarted();
        if (c.activate) {
            engine->lifecycle().onDeactivate();
            engine->lifecycle().onActivate();
        } else {
            openMenu();
            tap("sett_menu/sound_btn");
            EXPECT_FALSE(shell().kept.soundmute) << c.what;
        }
        EXPECT_EQ(loopsStarted() - before, c.starts ? 1 : 0) << c.what;
        EXPECT_EQ(plays("bgsound"), c.starts) << c.what;
        EXPECT_FALSE(shell().MainGame_Pausevar) << c.what;
    }
}

TEST_F(Music, MutingStopsARoomsEffectSoundButTheNextEffectIsHeard) {
    start();
    toLevelPage();
    fakeHostedRoom(1);
    audio->play(*shell().tmpbgSndObj);  // the room's click, as the room plays it
    ASSERT_TRUE(plays("snd1") && plays("bgsound"));
    openMenu();
    tap("sett_menu/sound_btn");
    EXPECT_TRUE(shell().kept.soundmute);
    EXPECT_EQ(named("sett_menu/sound_btn/mc").currentFrame(), 2);
    EXPECT_TRUE(playing().empty());
    audio->play(*shell().tmpbgSndObj1);  // the rooms never ask whether the music is muted
    EXPECT_TRUE(plays("snd2"));
    EXPECT_FALSE(plays("bgsound"));
}

TEST_F(Music, MuteIsSavedAndTheSoundButtonShowsItAfterARestart) {
    start();
    toLevelPage();
    // A save that holds a balance (here a completed level's pay): the record is complete, so a
    // restart copies the mute in. (A first run that only muted leaves a record the save layer
    // treats as incomplete and resets.)
    shell().earncoin_Fun(25);
    fakeHostedRoom(1);
    openMenu();
    tap("sett_menu/sound_btn");
    start();
    EXPECT_TRUE(shell().kept.soundmute);
    toLevelPage();
    fakeHostedRoom(1);
    EXPECT_FALSE(plays("bgsound"));
    openMenu();
    EXPECT_EQ(named("sett_menu/sound_btn/mc").currentFrame(), 2);
}

TEST_F(Music, LeavingTheAppStopsEverythingAndComingBackRestartsTheMusicFromItsBeginning) {
    start();
    toLevelPage();
    fakeHostedRoom(1);
    audio->play(*shell().tmpbgSndObj1);
    frames(30);
    engine->lifecycle().onDeactivate();
    EXPECT_TRUE(shell().MainGame_Pausevar);
    EXPECT_TRUE(playing().empty());
    frames(30);
    engine->lifecycle().onActivate();
    EXPECT_EQ(playing(), std::vector<std::string>{"bgsound"});
    EXPECT_DOUBLE_EQ(audio->log().back().startMs, engine->timeMs());
}

TEST_F(Music, LeavingAndComingBackWithSoundOffPlaysNothing) {
    start();
    shell().kept.soundmute = true;
    toLevelPage();
    fakeHostedRoom(1);
    engine->lifecycle().onDeactivate();
    engine->lifecycle().onActivate();
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(loopsStarted(), 0);
}

TEST_F(Music, ComingBackDuringTheCelebrationPlaysUntilTheLevelIsRemoved) {
    start();
    toLevelPage();
    fakeHostedRoom(1);
    // The exit clip silenced everything at the level's end; the celebration runs.
    audio->stopAll();
    named("confg_anim").visible = true;
    engine->lifecycle().onDeactivate();
    engine->lifecycle().onActivate();
    EXPECT_TRUE(plays("bgsound"));
    shell().removeSwfHomebtn();
    EXPECT_TRUE(playing().empty());
    EXPECT_FALSE(shell().Levelenterplaybtn);
    engine->lifecycle().onDeactivate();
    engine->lifecycle().onActivate();
    EXPECT_TRUE(playing().empty());
}

TEST_F(Music, TheListAndTheHomeScreenAreSilentWhateverTheLifecycleDoes) {
    start();
    toLevelPage();
    engine->lifecycle().onActivate();
    EXPECT_TRUE(playing().empty());
    shell().clip().stopAt(ShellRoot::kHomePage);
    engine->lifecycle().onActivate();
    EXPECT_TRUE(playing().empty());
}

// The level list as the player meets it: the entry steps of "level_Page", the pages and their
// buttons, a tap on a level, the coin counters and the promotion buttons.
#include <gtest/gtest.h>

#include <limits>

#include "platform/save/Amf3.h"
#include "platform/audio/RecordingAudio.h"
#include "support/ShellFixture.h"

using namespace mk;
using mk::test::ShellFixture;

namespace {

// Starts the shell root by itself, enters the level list and reads back what its clips, counters
// and hooks show. Where a test installs no hook, a request to start a level or open the store is
// counted in pendingRequests(), so the outcome of a tap can be checked with no download or store
// behind it. Level buttons exist only while their page is shown, so a test has to bring up the
// page before it reads or taps one. The balance is read in three places, `kept`, the text counters
// and the save file, because each is brought up to date by a step of its own.
struct LevelPage : ShellFixture {
    Clip& button(int n) { return named("levelsel/Level" + std::to_string(n)); }
    std::string priceText(int n) { return named("levelsel/Level" + std::to_string(n) + "/coin_mc/txt").text(); }
    // Frame 1 shows the padlock, frame 2 an open level.
    int lockFrame(int n) { return named("levelsel/Level" + std::to_string(n) + "/lock_mc").currentFrame(); }
    // Gives -1 when there is no readable record or it holds no `tcoin`, so a missing save is not
    // taken for a balance of 0.
    int32_t savedCoins() {
        auto file = storage.read(MainData::kFileName);
        auto v = amf3::decode(file.bytes).value;
        const amf3::Value* t = v ? v->find("tcoin") : nullptr;
        return t ? static_cast<int32_t>(*t->asNumber()) : -1;
    }
};

}  // namespace

TEST_F(LevelPage, EntryShowsPageOneWithTheBalanceAndUnlocksInput) {
    ShellRoot& s = start();
    toLevelPage();
    EXPECT_EQ(s.screen(), "level_Page");
    EXPECT_EQ(s.levelsel()->currentFrame(), 1);
    EXPECT_FALSE(named("sett_menu").visible);
    EXPECT_FALSE(named("pre_btn").visible);
    EXPECT_TRUE(named("next_btn").visible);
    EXPECT_TRUE(named("next_btn").handCursor);
    EXPECT_TRUE(named("storebtn").handCursor);
    // The text lies inside a clip and must not take the mouse itself.
    EXPECT_FALSE(named("coin_intmc/txt").mouseEnabled);
    EXPECT_EQ(named("coin_intmc/txt").text(), "100");
    EXPECT_EQ(s.GameMainurl.back(), '/');
    EXPECT_FALSE(s.Levelenterplaybtn);
    EXPECT_EQ(s.catalogue.price(52), 250);
    EXPECT_FALSE(s.inputLocked());
    for (const char* hidden : {"store_mc", "gift_boxmc", "server_load", "confg_anim", "mcadload", "LoaderAnim",
                               "Exit_mc"})
        EXPECT_FALSE(named(hidden).visible) << hidden;
    EXPECT_EQ(named("confg_anim").currentFrame(), 1);
    EXPECT_TRUE(named("game1").visible);
    // Not Android: neither adverts nor the Back key are set up.
    EXPECT_EQ(s.pendingRequests().adinit, 0);
    // Counted as requests because no hook is installed: 0 means the entry did not even ask.
    EXPECT_EQ(s.pendingRequests().listenersForBackKey, 0);
}

TEST_F(LevelPage, EachEntryMakesNewSoundInstances) {
    // The recorder is built before start() has made the engine, so its clock has to answer 0 until
    // there is one.
    RecordingAudio audio([this] { return engine ? engine->timeMs() : 0.0; });
    ShellRoot& s = start();
    // Put in after start() and before the list, as the entry to the list is what creates the
    // sounds.
    engine->services().audio = &audio;
    toLevelPage();
    ASSERT_TRUE(s.tmpbgSndObj && s.tmpbgSndObj1 && s.Levelbgsound);
    EXPECT_EQ(s.tmpbgSndObj->name, "snd1");
    EXPECT_EQ(s.tmpbgSndObj1->name, "snd2");
    EXPECT_EQ(s.Levelbgsound->name, "bgsound");
}

TEST_F(LevelPage, OnAndroidAdvertsAndBackKeyAreSetUpBeforeTheCountersAndTheUnlock) {
    android = true;
    std::vector<std::string> log;
    ShellHooks hooks;
    // The hooks capture this pointer by reference. They run on entry to the list, after start()
    // has returned and filled it in.
    ShellRoot* sp = nullptr;
    hooks.adinit = [&] { log.push_back(std::string("adinit locked=") + (sp->inputLocked() ? "1" : "0")); };
    hooks.listenersForBackKey = [&] { log.push_back("backkey"); };
    sp = &start(hooks);
    toLevelPage();
    sp->clip().stopAt("Home_Page");
    tap(named("play_btn"));
    // Two entries, two pairs: the set-up is repeated each time the list is entered. locked=1 shows
    // that input is released only after adinit has run.
    EXPECT_EQ(log, (std::vector<std::string>{"adinit locked=1", "backkey", "adinit locked=1", "backkey"}));
    EXPECT_FALSE(sp->inputLocked());
}

TEST_F(LevelPage, ComingBackFromTheHomeScreenShowsPageOneAgain) {
    ShellRoot& s = start();
    toLevelPage();
    tap(named("next_btn"));
    tap(named("next_btn"));
    EXPECT_EQ(s.levelsel()->currentFrame(), 3);
    // Leaves from page 3, so page 1 afterwards can only come from the new entry.
    s.clip().stopAt("Home_Page");
    tap(named("play_btn"));
    EXPECT_EQ(s.levelsel()->currentFrame(), 1);
    EXPECT_FALSE(s.inputLocked());
}

TEST_F(LevelPage, PageOneShowsLevelOneOpenAndTheRestWithPricesAndPadlocks) {
    start();
    toLevelPage();
    EXPECT_EQ(priceText(1), "Play");
    EXPECT_EQ(lockFrame(1), 2);
    EXPECT_EQ(priceText(2), "10");
    EXPECT_EQ(lockFrame(2), 1);
    EXPECT_EQ(priceText(6), "16");
    EXPECT_EQ(named("levelsel/Level4/num_txt").text(), "4");
    EXPECT_TRUE(button(3).handCursor);
    EXPECT_FALSE(named("levelsel/Level3/coin_mc/txt").mouseEnabled);
    // Buttons of other pages are absent, not just hidden.
    EXPECT_EQ(shell->levelsel()->child("Level7"), nullptr);
}

TEST_F(LevelPage, LevelOneShowsPlayEvenWhenItsFlagIsFalse) {
    ShellRoot& s = start();
    // Set before the entry, so that page one is drawn with the flag already false.
    s.kept.unlock(1) = false;
    toLevelPage();
    EXPECT_EQ(priceText(1), "Play");
    EXPECT_EQ(lockFrame(1), 2);
}

TEST_F(LevelPage, ArrowsPageThroughTheListAndHideAtItsEnds) {
    ShellRoot& s = start();
    toLevelPage();
    // 16 taps lead from page 1 to page 17. Input must be free after each one, or the next tap
    // would have no effect.
    for (int page = 2; page <= 17; ++page) {
        EXPECT_TRUE(tap(named("next_btn"))) << page;
        EXPECT_EQ(s.levelsel()->currentFrame(), page);
        EXPECT_FALSE(s.inputLocked());  // the arrow released its own lock
    }
    EXPECT_FALSE(named("next_btn").visible);
    EXPECT_TRUE(named("pre_btn").visible);
    EXPECT_EQ(priceText(97), "100");
    EXPECT_EQ(priceText(100), "130");
    for (int page = 16; page >= 1; --page) tap(named("pre_btn"));
    EXPECT_EQ(s.levelsel()->currentFrame(), 1);
    EXPECT_FALSE(named("pre_btn").visible);
    EXPECT_TRUE(named("next_btn").visible);
}

TEST_F(LevelPage, PromotionButtonsOnPage14OpenTheirWebLinks) {
    start();
    toLevelPage();
    // Stops one page short to show that the promotion buttons are absent there; a single tap then
    // brings up page 14.
    showPage(13);
    EXPECT_EQ(shell->levelsel()->child("android_btn_promo"), nullptr);
    tap(named("next_btn"));
    EXPECT_EQ(priceText(79), "350");
    EXPECT_EQ(priceText(84), "250");
    ASSERT_TRUE(named("levelsel/android_btn_promo").handCursor);
    tap(named("levelsel/android_btn_promo"));
    tap(named("levelsel/android_btn_promo1"));
    ASSERT_EQ(links.opened.size(), 2u);
    EXPECT_NE(links.opened[0], links.opened[1]);
    for (auto& l : links.opened) EXPECT_TRUE(LinkOpener::isWebLink(l));
}

namespace {
// One tap on one level. `coinAvint` is the balance less the cost, and its sign decides: 10 - 10 =
// 0 still starts level 2, while 9 - 10 = -1 opens the store.
struct TapCase {
    int level;
    bool unlocked;
    int32_t balance;
    bool starts;          // else the store opens
    int32_t coinAvint;    // the balance after the price
};
}  // namespace

TEST_F(LevelPage, ATapStartsAnOpenLevelFreeALockedOneIfAffordableElseOpensTheStore) {
    for (TapCase k : {TapCase{1, false, 0, true, 0},     // level 1 is free whatever its flag says
                      TapCase{3, true, 0, true, 0},      // an open level starts with 0 coins
                      TapCase{2, false, 10, true, 0},    // exactly the price: starts, leaves 0
                      TapCase{2, false, 9, false, -1},   // one short: the store, still locked
                      TapCase{5, false, 100, true, 86},
                      TapCase{52, false, 250, true, 0},
                      TapCase{52, true, 5, true, 5},
                      TapCase{100, false, 129, false, -1}}) {
        SCOPED_TRACE("level " + std::to_string(k.level) + " balance " + std::to_string(k.balance));
        ShellRoot& s = start();
        // Flag and balance are overwritten in the loaded record before the list is drawn, so a
        // case does not depend on what was loaded.
        s.kept.unlock(k.level) = k.unlocked;
        s.kept.tcoin = k.balance;
        toLevelPage();
        showPage(LevelCatalogue::pageOf(k.level));
        EXPECT_TRUE(tap(button(k.level)));
        // Level 5 costs 14, so 100 leaves 86. Level 52 is already open in its second case, costs
        // nothing and leaves the 5 as they were.
        EXPECT_EQ(s.coin_avint, k.coinAvint);
        EXPECT_EQ(s.LevelStrnumtmp, std::to_string(k.level));
        if (k.starts) {
            EXPECT_EQ(s.pendingRequests().startLevel, std::vector<int>{k.level});
            EXPECT_EQ(s.pendingRequests().openStore, 0);
            EXPECT_TRUE(s.inputLocked());  // held until the download ends
        } else {
            EXPECT_TRUE(s.pendingRequests().startLevel.empty());
            EXPECT_EQ(s.pendingRequests().openStore, 1);
            EXPECT_FALSE(s.inputLocked());
            // Being turned to the store must not open the level as a side effect.
            EXPECT_FALSE(s.kept.unlock(k.level));
        }
        EXPECT_EQ(s.kept.tcoin, k.balance);  // charging is the level start's job
    }
}

TEST_F(LevelPage, TheCostComesFromThePriceTableNotFromWhatTheLabelShows) {
    ShellRoot& s = start();
    s.kept.tcoin = 5;
    toLevelPage();
    // "Play" is what a free level shows. If the label were believed, 5 coins would be enough to
    // start level 4.
    named("levelsel/Level4/coin_mc/txt").setText("Play");
    tap(button(4));
    EXPECT_TRUE(s.pendingRequests().startLevel.empty());
    EXPECT_EQ(s.pendingRequests().openStore, 1);
}

TEST_F(LevelPage, AButtonWhoseNameIsNoLevelDoesNothing) {
    ShellRoot& s = start();
    toLevelPage();
    for (const char* name : {"Level0", "Level101", "Level007", "Level2x", "Level-1", "Level"}) {
        // No page has such buttons, so the handler is called directly with clips made for the
        // purpose.
        auto fake = Clip::create(makeSymbol("fake"), name);
        s.onLevel_loadfun(*fake);
    }
    EXPECT_TRUE(s.pendingRequests().startLevel.empty());
    EXPECT_EQ(s.pendingRequests().openStore, 0);
    // A refused name must not leave input locked, since no download would come to release it.
    EXPECT_FALSE(s.inputLocked());
}

TEST_F(LevelPage, AnInstalledHookStartsTheLevel) {
    std::vector<int> started;
    ShellHooks hooks;
    hooks.startLevel = [&](int n) { started.push_back(n); };
    int stores = 0;
    hooks.openStore = [&] { ++stores; };
    ShellRoot& s = start(hooks);
    toLevelPage();
    tap(button(2));
    // The tap on level 2 locked input until its download ends. This hook downloads nothing, so the
    // test releases the lock itself.
    s.enabletrue();
    // With no coins, level 3 leads to the store. The store button is the second call, hence 2.
    s.kept.tcoin = 0;
    tap(button(3));
    tap(named("storebtn"));
    EXPECT_EQ(started, std::vector<int>{2});
    EXPECT_EQ(stores, 2);
    // An installed hook takes the place of the record of requests; the start is not noted there as
    // well.
    EXPECT_TRUE(s.pendingRequests().startLevel.empty());
}

TEST_F(LevelPage, ACreditRaisesTheBalanceSavesItAndRefreshesTheCounters) {
    ShellRoot& s = start();
    toLevelPage();
    // 100 + 25 = 125, looked up in memory, on the counter and in the file.
    s.earncoin_Fun(25);
    EXPECT_EQ(s.kept.tcoin, 125);
    EXPECT_EQ(named("coin_intmc/txt").text(), "125");
    EXPECT_EQ(savedCoins(), 125);
    s.earncoin_Fun();  // no amount credits nothing, but still writes
    EXPECT_EQ(s.kept.tcoin, 125);
    // Ten short of the largest int32_t, so a credit of 25 would pass it by 15.
    s.kept.tcoin = std::numeric_limits<int32_t>::max() - 10;
    s.earncoin_Fun(25);  // saturates instead of wrapping round to a negative balance
    EXPECT_EQ(s.kept.tcoin, std::numeric_limits<int32_t>::max());
    // This value is far beyond AMF3's 29-bit integers, so it also shows that a large balance
    // survives encoding.
    EXPECT_EQ(savedCoins(), std::numeric_limits<int32_t>::max());
}

TEST_F(LevelPage, CountersInTheStoreAndTheOpenMenuShowTheBalanceToo) {
    ShellRoot& s = start();
    toLevelPage();
    s.kept.tcoin = 42;
    // Changing the field alone does not redraw a counter; this call copies the balance into the
    // texts.
    s.UpdateCointxtfun();
    EXPECT_EQ(named("store_mc/coin_intmc1/txt").text(), "42");
    // Frame 2 is the open menu, whose own counter is read below.
    named("sett_menu").stopAt(2);
    s.kept.tcoin = 43;
    s.UpdateCointxtfun();
    EXPECT_EQ(named("sett_menu/walkmc_recoin/coin_intmc2/txt").text(), "43");
    EXPECT_EQ(named("coin_intmc/txt").text(), "43");
}

TEST_F(LevelPage, TheBalanceSurvivesARestart) {
    start();
    toLevelPage();
    shell->earncoin_Fun(30);
    // A new shell on the same storage: the 130 can only come from the file written by the credit,
    // as a new player starts with 100.
    ShellRoot& again = start();
    EXPECT_EQ(again.kept.tcoin, 130);
    toLevelPage();
    EXPECT_EQ(named("coin_intmc/txt").text(), "130");
}

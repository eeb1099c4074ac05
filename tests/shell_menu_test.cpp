// The in-level menu over a hosted level and the walkthroughs it sells.
#include <gtest/gtest.h>

#include "platform/save/Amf3.h"
#include "shell/InLevelMenu.h"
#include "support/AssembledShell.h"

using namespace mk;

namespace {

// The number is also spelled out in the save key "Level7walkunlock" that a test below reads, so
// the two have to change together.
constexpr int kLevel = 7;

struct Menu : test::AssembledShell {
    // The level list with level 7 hosted and `coins` in hand.
    void hosted(int32_t coins) {
        start();
        // Set after start(), which loads the save into `kept`, and before the list is entered, so
        // the screens are built with this balance.
        shell().kept.tcoin = coins;
        toLevelPage();
        fakeHostedRoom(kLevel);
    }
    void openMenu() {
        ASSERT_TRUE(tap("sett_menu/mc"));
        ASSERT_EQ(named("sett_menu").currentFrame(), 2);
    }
    Clip& panel() { return named("sett_menu/walkmc_recoin"); }
    std::string link() { return shell().catalogue.walkLink(kLevel); }
    // Reads the file as last written, not the shell's memory, so a test can tell whether a change
    // has reached the save. A number comes back as it is, true as 1 and other values as 0. No
    // value at all means that the record could not be decoded or lacks the key.
    std::optional<double> saved(const std::string& key) {
        auto v = amf3::decode(storage->read(MainData::kFileName).bytes).value;
        const amf3::Value* k = v ? v->find(key) : nullptr;
        if (!k) return std::nullopt;
        if (k->isNumber()) return k->asNumber();
        return k->isTrue() ? 1 : 0;
    }
};

}  // namespace

TEST_F(Menu, ClosedItIsOneButtonAndOpenItArmsSixButtonsWithThePanelHidden) {
    hosted(100);
    EXPECT_TRUE(named("sett_menu/mc").handCursor);
    EXPECT_EQ(find("sett_menu/walknum_btn"), nullptr);
    openMenu();
    for (const char* b : {"close_btn_level", "menu_btn", "level_btn", "sound_btn", "earncoinlevel_btn", "walknum_btn"})
        EXPECT_TRUE(named(std::string("sett_menu/") + b).handCursor) << b;
    EXPECT_FALSE(panel().visible);
    EXPECT_EQ(named("sett_menu/sound_btn/mc").currentFrame(), 1);
    tap("sett_menu/close_btn_level");
    EXPECT_EQ(named("sett_menu").currentFrame(), 1);
}

TEST_F(Menu, WithExactly25CoinsThePanelOffersToPayAndPayingLeavesNothing) {
    hosted(25);
    openMenu();
    tap("sett_menu/walknum_btn");
    ASSERT_TRUE(panel().visible);
    EXPECT_EQ(named("sett_menu/walkmc_recoin/txtmc").currentFrame(), 1);
    EXPECT_EQ(named("sett_menu/walkmc_recoin/coin_intmc2/txt").text(), "25");
    // The field holds what would be left after paying: 25 in hand less the price of 25 is 0.
    EXPECT_DOUBLE_EQ(panel().fields["Walk_coin_avint"], 0);
    tap("sett_menu/walkmc_recoin/txtmc/btn1");
    EXPECT_EQ(shell().kept.tcoin, 0);
    EXPECT_TRUE(shell().kept.walkunlock(kLevel));
    // An absent key gives nullopt, which does not equal 0, so this also proves that the balance
    // was written.
    EXPECT_EQ(saved("tcoin"), 0);
    EXPECT_EQ(saved("Level7walkunlock"), 1);
    ASSERT_FALSE(links.opened.empty());
    EXPECT_EQ(links.opened.back(), link());
    EXPECT_EQ(shell().crtwalkurlstring, link());
    EXPECT_EQ(named("sett_menu").currentFrame(), 1);
    EXPECT_EQ(named("coin_intmc/txt").text(), "0");
}

TEST_F(Menu, With24CoinsThePanelSendsThePlayerToTheStoreWithTheMenuClosed) {
    hosted(24);
    openMenu();
    tap("sett_menu/walknum_btn");
    EXPECT_EQ(named("sett_menu/walkmc_recoin/txtmc").currentFrame(), 2);
    // The pay button exists only on the page for a sufficient balance; on frame 2 there is nothing
    // to tap by that path.
    EXPECT_EQ(find("sett_menu/walkmc_recoin/txtmc/btn1"), nullptr);
    tap("sett_menu/walkmc_recoin/txtmc/storebtn1");
    EXPECT_TRUE(named("store_mc").visible);
    EXPECT_EQ(named("sett_menu").currentFrame(), 1);
    EXPECT_EQ(shell().kept.tcoin, 24);
    EXPECT_TRUE(links.opened.empty());
    // Going from the menu to the store must not leave the input lock on, or the store could not be
    // used.
    EXPECT_FALSE(shell().inputLocked());
}

TEST_F(Menu, APaidWalkthroughOpensAtOnceForFreeAlsoAfterARestart) {
    hosted(60);
    openMenu();
    tap("sett_menu/walknum_btn");
    tap("sett_menu/walkmc_recoin/txtmc/btn1");
    // The purchase took 25 of the 60 coins.
    ASSERT_EQ(shell().kept.tcoin, 35);
    // The first visit uses the running shell, the second a restarted one. The restart is handed
    // its balance by hand, so what it proves is that the unlock came back from the save.
    for (int visit = 0; visit < 2; ++visit) {
        if (visit == 1) hosted(shell().kept.tcoin);  // a restart keeps the save folder
        // The purchase itself opened the link once; clearing the list lets the comparison below
        // demand exactly one new opening per visit.
        links.opened.clear();
        openMenu();
        tap("sett_menu/walknum_btn");
        EXPECT_EQ(links.opened, std::vector<std::string>{link()}) << visit;
        EXPECT_EQ(named("sett_menu").currentFrame(), 1) << visit;
        EXPECT_EQ(shell().kept.tcoin, 35) << visit;
    }
}

TEST_F(Menu, CancellingHidesThePanelAndReopeningBuildsItAgainHidden) {
    // Each way of cancelling gets its own start with 100 coins, so the second round does not
    // depend on the first.
    for (const char* cancel : {"sett_menu/walkmc_recoin/txtmc/btn2", "sett_menu/walkmc_recoin/close_btn1"}) {
        hosted(100);
        openMenu();
        tap("sett_menu/walknum_btn");
        tap(cancel);
        EXPECT_FALSE(panel().visible) << cancel;
        EXPECT_EQ(named("sett_menu").currentFrame(), 2) << cancel;
        tap("sett_menu/close_btn_level");
        openMenu();
        EXPECT_FALSE(panel().visible) << cancel;
        EXPECT_EQ(shell().kept.tcoin, 100) << cancel;
    }
}

TEST_F(Menu, ThePanelPageIsChosenFromTheBalanceWhenTheMenuOpens) {
    hosted(24);
    openMenu();
    // This makes 24 + 1 = 25 coins, enough to pay, yet the panel below still shows frame 2 because
    // its page was settled when the menu opened.
    shell().earncoin_Fun(1);  // a reward lands while the menu is open
    tap("sett_menu/walknum_btn");
    EXPECT_EQ(named("sett_menu/walkmc_recoin/txtmc").currentFrame(), 2);
    tap("sett_menu/walkmc_recoin/close_btn1");
    tap("sett_menu/close_btn_level");
    // Opening the menu again reads the balance of 25 and settles on the paying page.
    openMenu();
    tap("sett_menu/walknum_btn");
    EXPECT_EQ(named("sett_menu/walkmc_recoin/txtmc").currentFrame(), 1);
}

TEST_F(Menu, HomeRemovesTheLevelThenShowsTheHomeScreenAndTheLevelStaysBought) {
    hosted(100);
    // Level 7 is set open by hand so that the last checks can tell removing the level from
    // resetting its unlock.
    shell().kept.unlock(kLevel) = true;
    openMenu();
    tap("sett_menu/menu_btn");
    EXPECT_EQ(shell().screen(), ShellRoot::kHomePage);
    EXPECT_FALSE(shell().Levelenterplaybtn);
    EXPECT_TRUE(shell().kept.unlock(kLevel));
    EXPECT_TRUE(playing().empty());
}

TEST_F(Menu, LevelsRemovesTheLevelAndStaysOnTheList) {
    hosted(100);
    openMenu();
    tap("sett_menu/level_btn");
    EXPECT_EQ(shell().screen(), ShellRoot::kLevelPage);
    EXPECT_FALSE(named("sett_menu").visible);
    EXPECT_TRUE(playing().empty());
}

TEST_F(Menu, EarnCoinsClosesTheMenuAndOpensTheStore) {
    hosted(100);
    openMenu();
    tap("sett_menu/earncoinlevel_btn");
    EXPECT_EQ(named("sett_menu").currentFrame(), 1);
    EXPECT_TRUE(named("store_mc").visible);
    EXPECT_FALSE(shell().inputLocked());
}

TEST_F(Menu, NoWalkthroughIsSoldForANumberThatIsNoLevel) {
    hosted(100);
    // Replaces the number that hosted() put there; the level stays on show but no longer has a
    // valid number.
    shell().CrtLevelNum = 0;
    openMenu();
    tap("sett_menu/walknum_btn");
    EXPECT_FALSE(panel().visible);
    // Calls the sale directly, past the hidden panel, to show that the function itself refuses the
    // number and not only the button: no coins go and no link opens.
    menu::Walk_URLNUM_Fun(shell());
    EXPECT_EQ(shell().kept.tcoin, 100);
    EXPECT_TRUE(links.opened.empty());
}

// A collection display: the set's items go to the display, not the inventory; the last of them,
// in any order, turns the set into its composite icon.
#include <algorithm>

#include "support/AdditionsRoom.h"

using namespace mk;

namespace {

struct Collection : mk::test::AdditionsRoom {
    void take(const std::string& coin) {
        go(coin == "coin1" ? "img7" : "img8");
        tap(coin);
    }
};

TEST_F(Collection, AnyOrderCompletesOnTheLastAndShowsExactlyTheTakenItemsBefore) {
    std::vector<std::string> coins = {"coin1", "coin2", "coin3"};
    std::sort(coins.begin(), coins.end());
    do {
        buildAdditions();
        take(coins[0]);
        take(coins[1]);
        EXPECT_FALSE(shown("obj14"));
        EXPECT_EQ(flag("hit50"), 0);
        go("img1");
        int displayed = shown("co/obj11") + shown("co/obj12") + shown("co/obj13");
        EXPECT_EQ(displayed, 2);
        take(coins[2]);
        EXPECT_TRUE(shown("obj14"));
        EXPECT_EQ(flag("hit50"), 1);
        EXPECT_FALSE(shown("co/obj11") || shown("co/obj12") || shown("co/obj13"));
        // The inventory icons of the display's names are never shown.
        EXPECT_FALSE(shown("obj11") || shown("obj12") || shown("obj13"));
        stage.root().removeChild(level.get());
    } while (std::next_permutation(coins.begin(), coins.end()));
}

TEST_F(Collection, ATakenItemShowsAtOnceAndIsGoneOnReentry) {
    go("img8");
    tap("coin2");
    EXPECT_TRUE(shown("co/obj12"));
    EXPECT_FALSE(shown("co/obj13"));
    EXPECT_FALSE(shown("coin2"));
    EXPECT_EQ(flag("itmtaken12"), 1);
    go("img1");
    go("img8");
    EXPECT_FALSE(shown("coin2"));
    EXPECT_TRUE(shown("coin3"));
    EXPECT_TRUE(shown("co/obj12"));
}

TEST_F(Collection, AViewEnteredAfterCompletionShowsNoDisplayIcon) {
    take("coin1");
    take("coin2");
    take("coin3");
    for (auto* v : {"img1", "img7"}) {
        go(v);
        EXPECT_FALSE(shown("co/obj11") || shown("co/obj12") || shown("co/obj13")) << v;
    }
}

TEST_F(Collection, TheCompositeIconIsShownOnceSoAUsedOneStaysGone) {
    take("coin1");
    take("coin2");
    set("hit50");  // the set already completed, its composite since used up
    take("coin3");
    EXPECT_FALSE(shown("obj14"));
}

TEST_F(Collection, ADoubleTapTakesTheItemOnce) {
    go("img7");
    Clip* coin = at("coin1");
    tap(*coin);
    coin->visible = true;
    tap(*coin);
    EXPECT_EQ(flag("itmtaken11"), 1);
    EXPECT_FALSE(shown("obj14"));
}

}  // namespace

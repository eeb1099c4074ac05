// Clips that offer several pick-ups, each taken on its own and counted on its ItemCounter: a
// locked reveal (side19, coins on countNum) and a lock-less dial lock (prizes on countNum1).
#include "support/ThreeHubRoom.h"

using namespace mk;
using mk::test::ThreeHubRoom;

namespace {

// Each pick-up gives its icon, sets its own taken flag and adds one to a counter flag whose value
// a text clip shows. The taken flags decide what is offered on the next entry, in the close-up and
// in the hub's copy alike. Side19 has to be opened first, by a drop or by its flag, before its
// coins can be taken.
struct TwoPickUps : ThreeHubRoom {
    void openSide19() {
        go("img7");
        giveIcon("obj1");
        drag("obj1", "side19");
        frames(5);
        // A failed ASSERT in a helper returns from the helper only; the calling test would run on.
        ASSERT_EQ(frameOf("side19"), 6);
    }
    std::string txt() { return at("txt")->text(); }
};

TEST_F(TwoPickUps, TakingOneAndComingBackOffersTheOtherAloneAndKeepsTheCount) {
    openSide19();
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_TRUE(shown("side19/coin2"));
    EXPECT_TRUE(shown("side19/coin3"));
    tap("side19/coin2");
    EXPECT_TRUE(shown("obj2"));
    EXPECT_EQ(flag("countNum"), 1);
    EXPECT_EQ(txt(), "1");
    EXPECT_TRUE(shown("txt"));
    go("img1");
    EXPECT_EQ(frameOf("side19"), 6);  // the hub's copy
    EXPECT_FALSE(shown("side19/coin2"));
    EXPECT_TRUE(shown("side19/coin3"));
    go("img7");
    EXPECT_EQ(frameOf("side19"), 6);
    EXPECT_FALSE(shown("side19/coin2"));
    // Being hidden is not the whole rule: a taken coin must also get no click handler when the
    // view is entered again.
    EXPECT_EQ(at("side19/coin2")->onClick, nullptr);
    EXPECT_TRUE(shown("side19/coin3"));
    EXPECT_EQ(txt(), "1");
    tap("side19/coin3");
    EXPECT_TRUE(shown("obj3"));
    EXPECT_EQ(flag("countNum"), 2);
    EXPECT_EQ(txt(), "2");
}

TEST_F(TwoPickUps, APickUpAlreadyTakenIsHiddenAndNeverArmed) {
    set("hit28");
    set("itmtaken20");
    // hit28 stands for the opened clip, so no drop is needed. itmtaken20 belongs to coin3 alone,
    // and coin2 is still armed.
    go("img7");
    EXPECT_FALSE(shown("side19/coin3"));
    EXPECT_EQ(at("side19/coin3")->onClick, nullptr);
    EXPECT_NE(at("side19/coin2")->onClick, nullptr);
}

TEST_F(TwoPickUps, ADoubleTapGivesOneItemAndOneCount) {
    openSide19();
    tap("side19/coin3");
    // The second tap meets a coin already taken, so the counter must stay at 1 and not reach 2.
    tap("side19/coin3");
    EXPECT_EQ(flag("countNum"), 1);
}

class PrizeOrder : public ThreeHubRoom, public ::testing::WithParamInterface<bool> {};

TEST_P(PrizeOrder, TheTwoPrizesOfADialLockMayBeTakenInEitherOrder) {
    set("hit8");
    go("img6");
    // True takes aani1 first and false takes aani2 first; Bool() runs both.
    std::string first = GetParam() ? "lock/aani1" : "lock/aani2";
    std::string second = GetParam() ? "lock/aani2" : "lock/aani1";
    tap(first);
    EXPECT_EQ(flag("countNum1"), 1);
    EXPECT_EQ(at("txt1")->text(), "1");
    EXPECT_TRUE(shown("txt1"));
    // Taking one prize must leave the other on offer.
    EXPECT_TRUE(shown(second));
    tap(second);
    EXPECT_EQ(flag("countNum1"), 2);
    EXPECT_EQ(at("txt1")->text(), "2");
    EXPECT_TRUE(shown("obj5"));
    EXPECT_TRUE(shown("obj6"));
    EXPECT_EQ(flag("itmtaken21"), 1);
    EXPECT_EQ(flag("itmtaken22"), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, PrizeOrder, ::testing::Bool());

}  // namespace

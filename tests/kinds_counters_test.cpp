// ItemCounters: counted pick-ups step them up, counted placements down; the text field shows the
// count and is hidden at 0; each counter keeps its value across Views.
#include "support/AdditionsRoom.h"

using namespace mk;

namespace {

struct Counters : mk::test::AdditionsRoom {
    void openChest() {
        giveIcon("obj4");
        go("img3");
        drag("obj4", "chest");
    }
};

TEST_F(Counters, StartHiddenAtZero) {
    EXPECT_EQ(flag("countNum"), 0);
    EXPECT_EQ(textOf("txt"), "0");
    EXPECT_FALSE(shown("txt"));
    EXPECT_FALSE(shown("txt1"));
}

TEST_F(Counters, PickUpsCountUpAndTheLastPlacementHidesTheFieldInTheSameDrop) {
    go("img4");
    tap("stone1");
    EXPECT_EQ(textOf("txt"), "1");
    EXPECT_TRUE(shown("txt"));
    tap("stone2");
    EXPECT_EQ(textOf("txt"), "2");
    openChest();
    drag("obj5", "chest");
    EXPECT_EQ(textOf("txt"), "1");
    EXPECT_TRUE(shown("txt"));
    drag("obj6", "chest");
    EXPECT_EQ(textOf("txt"), "0");
    EXPECT_FALSE(shown("txt"));
    EXPECT_EQ(flag("countNum"), 0);
}

TEST_F(Counters, ThePlacementThatReachesZeroHidesItAndTheNextPickUpShowsItAgain) {
    go("img4");
    tap("stone1");
    openChest();
    drag("obj5", "chest");
    EXPECT_FALSE(shown("txt"));
    go("img4");
    tap("stone2");
    EXPECT_TRUE(shown("txt"));
    EXPECT_EQ(textOf("txt"), "1");
}

TEST_F(Counters, KeepValueAndVisibilityAcrossViewsAndEachStepsOnlyWithItsOwnItems) {
    go("img4");
    tap("stone1");
    tap("ball1");
    EXPECT_EQ(textOf("txt"), "1");
    EXPECT_EQ(textOf("txt1"), "1");
    go("img1");
    go("img2");
    EXPECT_TRUE(shown("txt"));
    EXPECT_TRUE(shown("txt1"));
    EXPECT_EQ(flag("countNum"), 1);
    go("img4");
    drag("obj8", "ghost");
    EXPECT_FALSE(shown("txt1"));
    EXPECT_EQ(flag("countNum1"), 0);
    EXPECT_TRUE(shown("txt"));
    EXPECT_EQ(flag("countNum"), 1);
}

TEST_F(Counters, ADropThatMissesOrIsRefusedKeepsTheCount) {
    go("img4");
    tap("stone1");
    go("img3");  // the chest is still closed: its slots take nothing
    drag("obj5", "chest");
    EXPECT_TRUE(shown("obj5"));
    EXPECT_EQ(textOf("txt"), "1");
    drag("obj5", "obj6");  // released over no target
    EXPECT_EQ(flag("countNum"), 1);
}

TEST_F(Counters, NeverGoBelowZero) {
    ctx->stepCounter("countNum", -1);
    EXPECT_EQ(flag("countNum"), 0);
    EXPECT_EQ(textOf("txt"), "0");
    EXPECT_FALSE(shown("txt"));
}

TEST_F(Counters, ADoubleTapCountsOnce) {
    go("img4");
    Clip* stone = at("stone1");
    tap(*stone);
    stone->visible = true;  // even were it still shown, its handler is gone
    tap(*stone);
    EXPECT_EQ(flag("countNum"), 1);
}

}  // namespace

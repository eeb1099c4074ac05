// Room Game5 through the runtime: the owl-keeper's cabin and its cellar. The room is built
// from levels/game5 as the game reads it (room.json and its art), so hit tests
// and overlaps use the real pictures.
#include <gtest/gtest.h>

#include "support/RoomHarness.h"

using namespace mk;

namespace {

struct Game5 : test::RoomHarness {
    Game5() : RoomHarness("game5", "game5test/") {}

    void ms(double n) { frames(static_cast<int>(n / Engine::kFrameMs + 0.5)); }
    void feedOwl(const std::string& first, const std::string& second) {
        give("obj2", "itmtaken1");
        give("obj3", "itmtaken2");
        go("img6");
        drag(first, "side3");
        drag(second, "side3");
    }
    // The finish comes 500 ms after the second worm, whichever came first, and only once.
    void expectOwlFinish(const std::string& first, const std::string& second) {
        feedOwl(first, second);
        ms(400);
        EXPECT_EQ(flag("hit6"), 0);
        ms(150);
        EXPECT_EQ(flag("hit6"), 1);
        settle();
        EXPECT_EQ(frameOf("side3"), 16);
        tap("side3/key");
        EXPECT_TRUE(shown("obj4"));
        drag("obj4", "side3");  // a later drop on the owl replays nothing
        settle();
        EXPECT_EQ(frameOf("side3"), 16);
    }
};

TEST_F(Game5, OwlFinishesHalfASecondAfterTheSecondWorm) { expectOwlFinish("obj2", "obj3"); }
TEST_F(Game5, OwlFinishesTheSameWithTheWormsTheOtherWayRound) { expectOwlFinish("obj3", "obj2"); }

TEST_F(Game5, OwlFinishStillCountsWhenTheViewIsLeftAndTheHubCopyPlaysIt) {
    feedOwl("obj2", "obj3");
    tap("closebtn");
    ASSERT_EQ(view(), "img1");
    EXPECT_EQ(frameOf("side3"), 1);
    settle();
    EXPECT_EQ(flag("hit6"), 1);
    EXPECT_EQ(frameOf("side3"), 16);
    go("img6");
    EXPECT_EQ(frameOf("side3"), 16);
    EXPECT_TRUE(shown("side3/key"));
}

TEST_F(Game5, CounterShowsTheStonesCarriedAndHidesWhenBothArePlaced) {
    EXPECT_FALSE(shown("txt"));
    give("obj9", "itmtaken8");
    go("img12");
    drag("obj9", "side8");
    settle();
    tap("side8/gstone1");
    EXPECT_EQ(flag("countNum"), 1);
    EXPECT_TRUE(shown("txt"));
    go("img13");
    drag("obj9", "side9");
    settle();
    tap("side9/gstone2");
    EXPECT_EQ(flag("countNum"), 2);
    go("img14");
    drag("obj10", "side10");
    EXPECT_EQ(flag("countNum"), 1);
    EXPECT_TRUE(shown("txt"));
    drag("obj11", "side10");
    EXPECT_EQ(flag("countNum"), 0);
    EXPECT_FALSE(shown("txt"));
    settle();
    EXPECT_EQ(frameOf("side10"), 15);
    EXPECT_EQ(flag("hit16"), 1);
}

// bb has no not-yet-solved term: dialled again it plays its reveal again, locked, and gives nothing new.
TEST_F(Game5, SafeBbOpensAgainWhenItsCodeIsDialledAfterReEntry) {
    give("obj15", "itmtaken14");
    go("img20");
    go("img21");
    const int code[] = {3, 9, 3, 9, 3};
    auto dial = [&] {
        for (int d = 0; d < 5; ++d)
            for (int i = 1; i < code[d]; ++i) tap("bb/bb" + std::to_string(d + 1));
    };
    dial();
    EXPECT_EQ(flag("hit28"), 1);
    EXPECT_FALSE(shown("obj15"));
    settle();
    tap("bb/itm4");
    EXPECT_TRUE(shown("obj16"));
    go("img1");
    go("img21");
    EXPECT_EQ(frameOf("bb"), 15);
    EXPECT_EQ(frameOf("bb/bb1"), 1);
    dial();
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(frameOf("bb"), 15);
    EXPECT_FALSE(shown("bb/itm4"));
}

TEST_F(Game5, SpiderTakesItsBugsOnlyInTurn) {
    for (auto [icon, taken] : {std::pair{"obj18", "itmtaken17"}, {"obj19", "itmtaken18"}, {"obj20", "itmtaken19"},
                               {"obj21", "itmtaken20"}})
        give(icon, taken);
    go("img27");
    drag("obj21", "spiderhit");  // second bug first: nothing
    drag("obj18", "spiderhit");  // last bug first: nothing
    EXPECT_EQ(frameOf("spiderhit"), 1);
    EXPECT_TRUE(shown("obj21") && shown("obj18"));
    drag("obj19", "spiderhit");
    EXPECT_EQ(frameOf("spiderhit"), 2);
    go("img2");
    go("img27");  // stages are not restored
    EXPECT_EQ(frameOf("spiderhit"), 1);
    drag("obj21", "spiderhit");
    EXPECT_EQ(frameOf("spiderhit"), 3);
    drag("obj20", "spiderhit");
    drag("obj18", "spiderhit");
    settle();
    EXPECT_EQ(frameOf("spiderhit"), 14);
    EXPECT_EQ(flag("hit33"), 1);
}

TEST_F(Game5, HammerStaysUntilItsFourthUse) {
    give("obj9", "itmtaken8");
    for (const char* f : {"hit12", "hit13", "hit23", "hit35", "hit36", "hit37"}) ctx->setFlag(f, 1);
    go("img12");
    drag("obj9", "side8");  // already broken: nothing
    EXPECT_TRUE(shown("obj9"));
    go("img2");
    drag("obj9", "aapuhit");
    EXPECT_FALSE(shown("obj9"));
    settle();
    EXPECT_EQ(frameOf("aapuhit"), 40);
    tap("aapuhit/itm11");
    EXPECT_TRUE(shown("obj23"));
}

}  // namespace

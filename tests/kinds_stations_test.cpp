// Staged targets with more of their own: the cooking station (slots, then ordered stages, a dish)
// and the multi-stage door (ordered locked segments, a door hotspot on the last rest).
#include "support/AdditionsRoom.h"

using namespace mk;

namespace {

// The stove and door6 each accept one particular item at a time, and an item out of turn is sent
// home without changing a flag. The stove first needs obj18 and obj19 in its slots, then takes
// obj20, obj21 and obj22; door6 takes obj15, obj16 and obj17. Each finished stage is kept in a
// flag, and on entry the latest one decides the rest frame.
struct Stations : mk::test::AdditionsRoom {};

TEST_F(Stations, EachStageItemOutOfTurnChangesNothingAndGoesHome) {
    for (auto* i : {"obj20", "obj21", "obj22", "obj18"}) giveIcon(i);
    go("img6");
    // The position is read before any drag, so the later checks can show that the icon went back
    // to exactly this place.
    Point home = {at("obj20")->transform.x, at("obj20")->transform.y};
    drag("obj20", "stove");  // the first stage before both slots
    drag("obj21", "stove");  // the second before the first
    drag("obj22", "stove");  // the third before the second
    // A slot item is accepted at any time before the stages: ka1 fills while ka2 stays empty.
    drag("obj18", "stove");
    EXPECT_EQ(frameOf("stove"), 1);
    EXPECT_TRUE(shown("obj20") && shown("obj21") && shown("obj22"));
    EXPECT_EQ(at("obj20")->transform.x, home.x);
    EXPECT_EQ(at("obj20")->transform.y, home.y);
    EXPECT_EQ(flag("hit42") + flag("hit43") + flag("hit44"), 0);
    EXPECT_TRUE(shown("stove/ka1"));
    EXPECT_FALSE(shown("stove/ka2"));
}

TEST_F(Stations, TheSecondStageItemWhileTheFirstPlaysStopsTheStationAtOnce) {
    for (auto* i : {"obj18", "obj19", "obj20", "obj21", "obj22"}) giveIcon(i);
    go("img6");
    drag("obj18", "stove");
    drag("obj19", "stove");
    drag("obj20", "stove");
    // The first stage plays without a lock, which is why obj21 can land in the middle of it. That
    // drop cuts the animation short and puts the stove on 5, at rest.
    EXPECT_TRUE(at("stove")->isPlaying());
    EXPECT_FALSE(ctx->inputLocked());
    drag("obj21", "stove");
    EXPECT_EQ(frameOf("stove"), 5);
    EXPECT_FALSE(at("stove")->isPlaying());
    drag("obj22", "stove");
    // Unlike the first stage, the third one locks input until the stove rests on 10.
    EXPECT_TRUE(ctx->inputLocked());
    frames(4);
    EXPECT_EQ(frameOf("stove"), 10);
    EXPECT_FALSE(ctx->inputLocked());
    tap("stove/dish");
    EXPECT_TRUE(shown("obj23"));
}

TEST_F(Stations, TheStationIsRestoredToItsLatestStageAndOffersTheDishUntilTaken) {
    struct Case {
        std::vector<const char*> flags;
        int frame;
    };
    // The flags add up from case to case and the latest one wins: with hit42 and hit43 both set
    // the stove rests on 5, not on 4.
    const Case cases[] = {{{}, 1}, {{"hit42"}, 4}, {{"hit42", "hit43"}, 5}, {{"hit42", "hit43", "hit44"}, 10}};
    for (const Case& c : cases) {
        // A new room for each case, so that flags from the case before cannot decide the frame.
        buildAdditions();
        set("hit40");
        set("hit41");
        for (auto* f : c.flags) set(f);
        go("img6");
        EXPECT_EQ(frameOf("stove"), c.frame);
        EXPECT_FALSE(at("stove")->isPlaying());
        EXPECT_FALSE(ctx->inputLocked());
        stage.root().removeChild(level.get());
    }
    set("hit42");
    set("hit43");
    set("hit44");
    go("img6");
    EXPECT_TRUE(shown("stove/dish"));
    set("itmtaken20");
    go("img1");
    // The dish goes by its own flag: the stove is still finished, but itmtaken20 hides the dish on
    // this entry.
    go("img6");
    EXPECT_FALSE(shown("stove/dish"));
}

TEST_F(Stations, TheDoorTakesItsItemsInOrderOnlyAndLocksEachSegment) {
    for (auto* i : {"obj15", "obj16", "obj17"}) giveIcon(i);
    // No go() is needed, as door6 is in the view the room starts in.
    drag("obj16", "door6");
    drag("obj17", "door6");
    EXPECT_EQ(frameOf("door6"), 1);
    EXPECT_TRUE(shown("obj16") && shown("obj17"));
    drag("obj15", "door6");
    EXPECT_TRUE(ctx->inputLocked());
    // The rests are 4, 6 and 9: two frames after the first drop, one after the second and two
    // after the third.
    frames(2);
    EXPECT_EQ(frameOf("door6"), 4);
    EXPECT_FALSE(ctx->inputLocked());
    drag("obj17", "door6");  // the third before the second
    EXPECT_EQ(frameOf("door6"), 4);
    drag("obj16", "door6");
    frames(1);
    EXPECT_EQ(frameOf("door6"), 6);
    drag("obj17", "door6");
    frames(2);
    EXPECT_EQ(frameOf("door6"), 9);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_TRUE(at("door6/doorclick")->handCursor);
    tap("door6/doorclick");
    EXPECT_EQ(view(), "img9");
}

TEST_F(Stations, ReenteringShowsTheDoorAtEachStagesRestAndTheOpenDoorLeadsOnEveryTime) {
    const std::pair<const char*, int> stages[] = {{"hit30", 4}, {"hit31", 6}, {"hit32", 9}};
    // Flags stay set from one round to the next, so 9 is checked with all three on. The trip to
    // img9 makes the hub restore the door each time.
    for (auto& [f, frame] : stages) {
        set(f);
        go("img9");
        go("img1");
        EXPECT_EQ(frameOf("door6"), frame);
        EXPECT_FALSE(ctx->inputLocked());
    }
    // Twice, because the hotspot must work again after a return and not only once.
    for (int i = 0; i < 2; ++i) {
        tap("door6/doorclick");
        EXPECT_EQ(view(), "img9");
        go("img1");
    }
}

}  // namespace

// Room Game8 played through the runtime: the farmhouse of three hubs (kitchen, loft, barn).
// The room is built from levels/game8 as the game reads it (room.json and its art), so hit
// tests and overlaps use the real pictures.
#include <gtest/gtest.h>

#include "support/RoomHarness.h"

using namespace mk;

namespace {

// The order counts: the kennel test pairs these entries by index with their taken flags and drops
// the first five in a loop, which leaves obj17 as the sixth.
const std::vector<std::string> kGrasshoppers = {"obj1", "obj2", "obj5", "obj9", "obj16", "obj17"};
const std::vector<std::string> kWorms = {"obj10", "obj11", "obj12", "obj13", "obj14", "obj15"};
// obj24 is missing because it is the knife, not a piece. The frame test relies on the order too:
// its first four drops leave obj26 for the fifth mark.
const std::vector<std::string> kPieces = {"obj21", "obj22", "obj23", "obj25", "obj26"};

struct Game8 : test::RoomHarness {
    Game8() : RoomHarness("game8", "game8test/") {}

    // Zero taps are allowed and leave the clip alone, which the dial helpers use for a dial whose
    // target is its first frame.
    void taps(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) tap(path);
    }
    // Walks from the hub shown to hub n (1..3) with leftbtn / rightbtn.
    void hub(int n) {
        // A close-up has no way to another hub, so it is left first. The digit read below is only
        // meaningful on a hub: "img35" would also give 3.
        if (view() != "img1" && view() != "img2" && view() != "img3") tap(view() == "gate" ? "downbtn" : "closebtn");
        int at = view()[3] - '0';
        for (; at < n; ++at) tap("rightbtn");
        for (; at > n; --at) tap("leftbtn");
        // A failed ASSERT returns from this helper only, so the calling test still runs its next
        // steps. Look at the first failure reported.
        ASSERT_EQ(view(), "img" + std::to_string(n));
    }
    // Opens close-up `spot` of hub n and checks it shows `label`.
    void open(int n, const std::string& spot, const std::string& label) {
        // Going through the hub means that a close-up already on screen is closed and entered
        // again, so its entry code runs even when the same view is asked for.
        hub(n);
        tap(spot);
        ASSERT_EQ(view(), label);
    }
    void setDialsAa() {
        // Dials 1-3 belong on frame 1, 4-6 on frame 2, up to 22-24 on frame 8. For aa13, (13 + 2)
        // / 3 is 5, so it takes 4 taps. The count is right only if every dial starts on frame 1.
        for (int k = 1; k <= 24; ++k) taps("aa" + std::to_string(k), (k + 2) / 3 - 1);
    }
    void setDialsCc() {
        // Target frames, not taps: cc1 goes from frame 1 to 3 with two taps. Like the aa dials,
        // these must start on frame 1.
        const int target[] = {3, 2, 3, 3, 3};
        for (int i = 0; i < 5; ++i) taps("cc" + std::to_string(i + 1), target[i] - 1);
    }
    void card(int n) {
        tap("board/mc/N" + std::to_string(n));
        frames(80);
    }
};

// One long chain in which later steps use up items won earlier, so a step moved or dropped makes
// the ones after it fail as well.
TEST_F(Game8, SolutionChainEndsTheLevel) {
    // the basket: grasshopper 1
    open(1, "click1", "img4");
    tap("side1");
    settle();
    tap("side1/grasoper2");
    EXPECT_TRUE(shown("obj1"));
    // the 24 dials: grasshopper 2
    open(3, "click2", "img5");
    EXPECT_FALSE(shown("grasoper1"));
    setDialsAa();
    EXPECT_EQ(flag("hit4"), 1);
    tap("grasoper1");
    EXPECT_TRUE(shown("obj2"));
    // the woodpecker opens the log: the crank's handle
    open(1, "click4", "img7");
    tap("woodpicker");
    open(1, "click3", "img6");
    drag("obj3", "side2");
    settle();
    tap("side2/vandu");
    EXPECT_TRUE(shown("obj4"));
    // the crank, three turns: the four-dial lock is armed; 3 6 5 4: grasshopper 3
    open(3, "click5", "img8");
    drag("obj4", "side3");
    EXPECT_EQ(frameOf("side3"), 2);
    taps("side3", 3);
    EXPECT_EQ(flag("hit7"), 1);
    open(3, "click29", "img34");
    const int code[] = {3, 6, 5, 4};
    // Each dial starts on 1, so the digits 3 6 5 4 take 2, 5, 4 and 3 taps.
    for (int d = 0; d < 4; ++d) taps("lock/bb" + std::to_string(d + 1), code[d] - 1);
    EXPECT_EQ(flag("hit8"), 1);
    // Read before settle(), while the lock may still be opening: this reveal must leave the input
    // on.
    EXPECT_FALSE(ctx->inputLocked());
    settle();
    tap("lock/grasoper2");
    EXPECT_TRUE(shown("obj5"));
    // rope -> well -> plank -> cupboard -> stick -> crate: grasshopper 4
    open(1, "click7", "img10");
    tap("ropee");
    open(1, "click8", "img11");
    drag("obj6", "side5");
    settle();
    tap("side5/woodd");
    open(3, "click9", "img12");
    drag("obj7", "side6");
    settle();
    tap("side6/woodd1");
    open(1, "click10", "img13");
    drag("obj8", "side7");
    settle();
    tap("side7/grasoper3");
    EXPECT_TRUE(shown("obj9"));
    // the six worms, counted, into the soil box: grasshopper 5
    const std::tuple<int, const char*, const char*, const char*> worms[] = {
        {1, "click11", "img14", "warmm"}, {1, "clic1", "img35", "warmm1"}, {2, "clic2", "img36", "warmm2"},
        {2, "clic3", "img37", "warmm3"},  {3, "clic4", "img38", "warmm4"}, {3, "clic5", "img39", "warmm5"}};
    for (auto [h, spot, label, worm] : worms) {
        open(h, spot, label);
        tap(worm);
    }
    // The counter goes up with each worm picked up. Dropping them all in the soil box below brings
    // it back down, and its text disappears.
    EXPECT_EQ(flag("countNum"), 6);
    EXPECT_TRUE(shown("txt"));
    open(3, "click13", "img16");
    for (auto& w : kWorms) drag(w, "warmhit");
    EXPECT_EQ(flag("hit19"), 1);
    EXPECT_FALSE(shown("txt"));
    tap("grasoper4");
    EXPECT_TRUE(shown("obj16"));
    // the three tapped reveals and the clue-armed dials
    open(1, "click14", "img17");
    tap("side8");
    settle();
    tap("side8/grasoper5");
    open(1, "click16", "img21");
    tap("side9");
    settle();
    tap("side9/hamourr");
    open(3, "click17", "img22");
    tap("side10");
    settle();
    tap("side10/aapu");
    open(3, "click19", "img24");
    // Entering the close-up is enough to set the flag; nothing in it is tapped. The cc dials open
    // nothing until this has happened, so this visit comes before them.
    EXPECT_EQ(flag("hit32"), 1);
    open(1, "click20", "img25");
    setDialsCc();
    EXPECT_EQ(flag("hit33"), 1);
    settle();
    tap("kdoor/kombu2");
    EXPECT_EQ(flag("countNum1"), 1);
    // six grasshoppers in the jar: the kennel opens on the first cat
    open(3, "click15", "img19");
    for (auto& g : kGrasshoppers) drag(g, "grasoperhit");
    EXPECT_EQ(flag("hit27"), 1);
    settle();
    tap("catdoor/cat1");
    EXPECT_TRUE(shown("obj18"));
    // peg then hammer on the panel: piece 1
    open(2, "click18", "img23");
    // The peg must go in before the hammer, which the panel refuses while it is still on frame 1.
    drag("obj20", "side11");
    drag("obj19", "side11");
    settle();
    tap("side11/kombu1");
    // the knife on the sack and on the bundle: pieces 4 and 5
    open(1, "click22", "img27");
    tap("knifee");
    open(3, "click23", "img28");
    drag("obj24", "side12");
    settle();
    tap("side12/kombu4");
    // The knife serves two targets: it stays after the first and is used up by the second, whose
    // drop is checked below.
    EXPECT_TRUE(shown("obj24"));
    open(2, "click24", "img29");
    drag("obj24", "side13");
    EXPECT_FALSE(shown("obj24"));
    settle();
    tap("side13/kombu5");
    open(1, "click21", "img26");
    tap("kombu3");
    EXPECT_EQ(flag("countNum1"), 5);
    // five pieces in the frame: the key; the key opens the red chest: the second cat
    open(2, "click25", "img30");
    for (auto& p : kPieces) drag(p, "side14");
    EXPECT_EQ(flag("hit41"), 1);
    EXPECT_FALSE(shown("txt1"));
    settle();
    tap("side14/fkeyy");
    open(2, "click26", "img31");
    drag("obj27", "side15");
    settle();
    tap("side15/catt2");
    EXPECT_TRUE(shown("obj28"));
    // the memory board: six pairs in a row, the coin
    open(3, "click6", "img9");
    for (int k = 1; k <= 6; ++k) {
        // Card k matches card k + 6, so the pairs run from 1 and 7 to 6 and 12. They are played
        // without a miss because a miss turns the found pairs down again.
        card(k);
        card(k + 6);
    }
    EXPECT_EQ(flag("hit45"), 1);
    tap("board/coinn");
    EXPECT_TRUE(shown("obj29"));
    // the two cats on their cushions, the coin on its plate: the green cabinet opens on the sword
    open(1, "click27", "img32");
    drag("obj28", "side16");
    open(1, "click28", "img33");
    drag("obj18", "side17");
    // Both cats are in place, yet the cabinet stays shut: it needs the coin as well.
    EXPECT_EQ(flag("hit47"), 0);
    // The coin's plate lies on the hub itself, so the cushion's close-up has to be left before the
    // drag.
    hub(1);
    drag("obj29", "coinhit");
    EXPECT_EQ(flag("hit47"), 1);
    settle();
    EXPECT_EQ(frameOf("ffdoor"), 15);
    tap("ffdoor/swardd");
    // the sword cuts the brambles off the gate
    tap("gateicon");
    ASSERT_EQ(view(), "gate");
    drag("obj30", "gate1");
    frames(70);
    EXPECT_EQ(level->currentLabel(), "gover");
}

TEST_F(Game8, ThreeHubsWalkOneStepAtATimeAndCloseReturnsToTheLastHub) {
    EXPECT_FALSE(shown("leftbtn"));
    tap("rightbtn");
    EXPECT_EQ(view(), "img2");
    tap("rightbtn");
    EXPECT_EQ(view(), "img3");
    EXPECT_FALSE(shown("rightbtn"));
    tap("click19");
    tap("closebtn");
    // Closing leads to the hub the close-up was opened from, not to the first one. The gate's way
    // back, tried below from hub 2, keeps to the same rule.
    EXPECT_EQ(view(), "img3");
    tap("leftbtn");
    tap("gateicon");
    tap("downbtn");
    EXPECT_EQ(view(), "img2");
    tap("leftbtn");
    EXPECT_EQ(view(), "img1");
}

TEST_F(Game8, HammerBeforePegDoesNothing) {
    give("obj19", "itmtaken18");
    open(2, "click18", "img23");
    drag("obj19", "side11");
    // A refused item must stay in hand, otherwise the hammer would be lost and the panel could
    // never be finished.
    EXPECT_TRUE(shown("obj19"));
    EXPECT_EQ(frameOf("side11"), 1);
    give("obj20", "itmtaken19");
    drag("obj20", "side11");
    EXPECT_EQ(frameOf("side11"), 2);
    drag("obj19", "side11");
    EXPECT_EQ(flag("hit31"), 1);
}

TEST_F(Game8, KnifeStaysUntilBothTargetsAreOpen) {
    give("obj24", "itmtaken23");
    open(3, "click23", "img28");
    drag("obj24", "side12");
    // A second cut on the sack that is already open must not count as the other target, so the
    // knife is kept and hit35 stays 0.
    drag("obj24", "side12");
    EXPECT_TRUE(shown("obj24"));
    EXPECT_EQ(flag("hit35"), 0);
    open(2, "click24", "img29");
    drag("obj24", "side13");
    EXPECT_FALSE(shown("obj24"));
}

TEST_F(Game8, ACatOnAFilledCushionStaysAndFitsTheOther) {
    give("obj18", "itmtaken17");
    give("obj28", "itmtaken27");
    open(1, "click27", "img32");
    drag("obj28", "side16");
    // This cushion already holds obj28, so obj18 must come back to the player instead of
    // vanishing. The other cushion then takes it, as either cat fits either cushion.
    drag("obj18", "side16");
    EXPECT_TRUE(shown("obj18"));
    open(1, "click28", "img33");
    drag("obj18", "side17");
    EXPECT_FALSE(shown("obj18"));
    hub(1);
    EXPECT_EQ(frameOf("side16"), 2);
    EXPECT_EQ(frameOf("side17"), 2);
}

TEST_F(Game8, CoinPlacedFirstAndCatsLastOpensTheCabinetFromTheCushion) {
    give("obj18", "itmtaken17");
    give("obj28", "itmtaken27");
    give("obj29", "itmtaken28");
    drag("obj29", "coinhit");
    EXPECT_EQ(frameOf("coinhit"), 2);
    open(1, "click28", "img33");
    drag("obj28", "side17");
    open(1, "click27", "img32");
    drag("obj18", "side16");
    // No close button is tapped here: placing the last missing part from a close-up leads back to
    // the hub, where the cabinet opens.
    EXPECT_EQ(view(), "img1");
    EXPECT_EQ(flag("hit47"), 1);
    settle();
    EXPECT_EQ(frameOf("ffdoor"), 15);
    tap("click1");
    tap("closebtn");
    EXPECT_EQ(frameOf("ffdoor"), 15);
    EXPECT_TRUE(shown("ffdoor/swardd"));
}

TEST_F(Game8, ClickingTheFirstDialSpoilsTheBoardUntilReentry) {
    open(3, "click2", "img5");
    // This moves aa1 to frame 2. setDialsAa() gives aa1 no taps, as its target is frame 1, so it
    // stays one off and the board cannot be solved.
    tap("aa1");
    setDialsAa();
    EXPECT_EQ(flag("hit4"), 0);
    tap("closebtn");
    tap("click2");
    EXPECT_EQ(frameOf("aa1"), 1);
    setDialsAa();
    EXPECT_EQ(flag("hit4"), 1);
    // Once solved, the dials no longer turn: aa24 keeps its frame 8.
    tap("aa24");
    EXPECT_EQ(frameOf("aa24"), 8);
    tap("closebtn");
    EXPECT_EQ(frameOf("aa24"), 8);  // the barn's copy shows the solution
    tap("click2");
    EXPECT_EQ(frameOf("aa13"), 5);
    EXPECT_TRUE(shown("grasoper1"));
}

TEST_F(Game8, CcDialsSetBeforeTheClueOpenNothing) {
    open(1, "click20", "img25");
    setDialsCc();
    EXPECT_EQ(flag("hit33"), 0);
    open(3, "click19", "img24");
    open(1, "click20", "img25");
    // Entry puts unsolved dials back on frame 1. Without that, the second setDialsCc() would start
    // from the first one's result and overshoot.
    EXPECT_EQ(frameOf("cc1"), 1);
    setDialsCc();
    EXPECT_EQ(flag("hit33"), 1);
    settle();
    hub(1);
    EXPECT_EQ(frameOf("kdoor"), 15);
    EXPECT_EQ(frameOf("cc2"), 2);
}

TEST_F(Game8, CrankTurnsOnlyWithItsHandleAndComesBackOnTwo) {
    open(3, "click5", "img8");
    tap("side3");
    EXPECT_EQ(frameOf("side3"), 1);
    give("obj4", "itmtaken3");
    drag("obj4", "side3");
    taps("side3", 2);
    EXPECT_EQ(frameOf("side3"), 4);
    EXPECT_EQ(flag("hit7"), 0);
    tap("closebtn");
    // Two turns out of three are not remembered, but the fitted handle is: frame 2 is the crank
    // with its handle and no turns, so three fresh turns are needed.
    EXPECT_EQ(frameOf("side3"), 2);  // the barn's copy
    tap("click5");
    EXPECT_EQ(frameOf("side3"), 2);
    taps("side3", 3);
    EXPECT_EQ(flag("hit7"), 1);
    tap("side3");
    EXPECT_EQ(frameOf("side3"), 2);
}

TEST_F(Game8, WormCounterHidesAtZeroAndTheLastWormShowsTheGrasshopperOnTheBarn) {
    open(1, "click11", "img14");
    tap("warmm");
    EXPECT_TRUE(shown("txt"));
    open(3, "click13", "img16");
    drag("obj10", "warmhit");
    // One worm picked up and one dropped brings the count to 0, which hides the text.
    EXPECT_FALSE(shown("txt"));
    EXPECT_TRUE(shown("wa1"));
    // The first element names its type so that the list can be deduced; the other braced pairs are
    // converted to it.
    for (auto [icon, taken] : {std::pair{"obj11", "itmtaken10"}, {"obj12", "itmtaken11"}, {"obj13", "itmtaken12"},
                               {"obj14", "itmtaken13"}, {"obj15", "itmtaken14"}}) {
        give(icon, taken);
        drag(icon, "warmhit");
    }
    EXPECT_TRUE(shown("grasoper4"));
    tap("closebtn");
    EXPECT_TRUE(shown("grasoper4"));
    EXPECT_TRUE(shown("wa6"));
    tap("grasoper4");  // the barn's copy offers nothing
    EXPECT_FALSE(shown("obj16"));
}

TEST_F(Game8, FiveMarksAndTheOpenFrameComeBackOnEntryAndOnTheLoftsCopy) {
    // Each flag's number is one less than its item's, so itmtaken23 is skipped along with the
    // knife, obj24.
    const char* taken[] = {"itmtaken20", "itmtaken21", "itmtaken22", "itmtaken24", "itmtaken25"};
    for (int i = 0; i < 5; ++i) give(kPieces[i], taken[i]);
    open(2, "click25", "img30");
    for (int i = 0; i < 4; ++i) drag(kPieces[i], "side14");
    EXPECT_TRUE(shown("side14/ko4"));
    EXPECT_FALSE(shown("side14/ko5"));
    hub(2);
    EXPECT_TRUE(shown("side14/ko1"));
    EXPECT_EQ(room->find("side14/ko1")->currentFrame(), 2);
    EXPECT_FALSE(shown("side14/ko5"));
    tap("click25");
    drag("obj26", "side14");
    settle();
    tap("closebtn");
    EXPECT_EQ(frameOf("side14"), 10);
    tap("click25");
    EXPECT_EQ(frameOf("side14"), 10);
    EXPECT_TRUE(shown("side14/ko5"));
    EXPECT_TRUE(shown("side14/fkeyy"));
}

TEST_F(Game8, OpenedKennelStaysOpenInTheJarsViewAndOnTheBarn) {
    // Here obj1 is the exception with itmtaken35; the others keep to the item's number less one,
    // such as obj9 with itmtaken8.
    const char* taken[] = {"itmtaken35", "itmtaken1", "itmtaken4", "itmtaken8", "itmtaken15", "itmtaken16"};
    for (int i = 0; i < 6; ++i) give(kGrasshoppers[i], taken[i]);
    open(3, "click15", "img19");
    for (int i = 0; i < 5; ++i) drag(kGrasshoppers[i], "grasoperhit");
    // Five are not enough. The marks fill one by one, so ve5 has changed while ve6 still waits for
    // the last grasshopper.
    EXPECT_EQ(flag("hit27"), 0);
    EXPECT_EQ(frameOf("ve5"), 2);
    EXPECT_EQ(frameOf("ve6"), 1);
    drag("obj17", "grasoperhit");
    settle();
    hub(3);
    EXPECT_EQ(frameOf("catdoor"), 15);
    EXPECT_EQ(frameOf("ve6"), 2);
    tap("click15");
    EXPECT_EQ(frameOf("catdoor"), 15);
    tap("catdoor/cat1");
    EXPECT_TRUE(shown("obj18"));
}

TEST_F(Game8, HotspotsOfTakenItemsHideOnEveryHub) {
    open(1, "click22", "img27");
    tap("knifee");
    open(2, "clic2", "img36");
    tap("warmm2");
    open(3, "clic5", "img39");
    tap("warmm5");
    hub(3);
    EXPECT_FALSE(shown("clic5"));
    EXPECT_TRUE(shown("clic4"));
    hub(2);
    EXPECT_FALSE(shown("clic2"));
    hub(1);
    EXPECT_FALSE(shown("click22"));
    EXPECT_TRUE(shown("click21"));
    // Three items were taken, but only the two worms count; the knife does not.
    EXPECT_EQ(flag("countNum"), 2);
}

TEST_F(Game8, MemoryBoardComesBackFaceDownAndGivesOneCoin) {
    open(3, "click6", "img9");
    card(1);
    card(7);
    card(2);
    card(3);  // a miss turns the found pair down again
    frames(10);
    // Frame 7 is the card's face-down side, so N1 has lost its match with N7 and all six pairs
    // must be found again.
    EXPECT_EQ(room->find("board/mc/N1")->currentFrame(), 7);
    for (int k = 1; k <= 6; ++k) {
        card(k);
        card(k + 6);
    }
    EXPECT_EQ(flag("hit45"), 1);
    tap("board/coinn");
    EXPECT_TRUE(shown("obj29"));
    tap("closebtn");
    tap("click6");
    EXPECT_EQ(room->find("board/mc/N1")->currentFrame(), 7);
    // The solved board also returns face down, and the coin already taken is not offered a second
    // time.
    EXPECT_FALSE(shown("board/coinn"));
}

}  // namespace

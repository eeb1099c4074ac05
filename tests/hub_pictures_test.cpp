// What a hub draws of its close-ups follows their state: each case sets a room's flags as its
// close-ups would leave them, enters the hub, and reads the copies there. A copy left on its
// start frame, or an item still drawn after it was taken, is a picture of a state that is not
// the current one.
#include <gtest/gtest.h>

#include <map>

#include "support/RoomHarness.h"

using namespace mk;

namespace {

constexpr int kHidden = -1, kShown = 0;  // besides a frame number, what a case may expect of a clip

struct Case {
    std::string room, hub;
    std::map<std::string, double> flags;
    std::map<std::string, int> expect;  // path on the hub -> frame, kHidden or kShown
};

std::ostream& operator<<(std::ostream& o, const Case& c) {
    o << c.room << " " << c.hub;
    for (auto& [f, v] : c.flags) o << " " << f << "=" << v;
    return o;
}

class HubPictures : public test::RoomHarness, public ::testing::WithParamInterface<Case> {
protected:
    HubPictures() : RoomHarness(GetParam().room, GetParam().room + "hubs/") {}
};

TEST_P(HubPictures, FollowTheirCloseUps) {
    const Case& c = GetParam();
    for (auto& [f, v] : c.flags) ctx->setFlag(f, v);
    ctx->goToView("gate");  // the hub's entry is what restores its copies
    ctx->goToView(c.hub);
    ASSERT_EQ(view(), c.hub);
    for (auto& [path, want] : c.expect) {
        Clip* clip = room->find(path);
        ASSERT_NE(clip, nullptr) << path;
        if (want == kHidden)
            EXPECT_FALSE(clip->visible) << path;
        else if (want == kShown)
            EXPECT_TRUE(clip->visible) << path;
        else
            EXPECT_EQ(clip->currentFrame(), want) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoom, HubPictures,
    ::testing::Values(
        // Game1: the axe on its stump, the iron box's five dials, the key's cupboard and the chest.
        Case{"game1", "img1", {}, {{"click1", kShown}, {"click7", kShown}, {"bb1", 1}, {"bb3", 1}, {"bb5", 1}, {"door", 1}}},
        Case{"game1", "img1", {{"itmtaken", 1}}, {{"click1", kHidden}}},
        Case{"game1", "img1", {{"hit5", 1}, {"hit6", 1}, {"hit7", 1}},
             {{"click7", kHidden}, {"bb1", 5}, {"bb2", 2}, {"bb3", 3}, {"bb4", 4}, {"bb5", 6}, {"door", 15}, {"door/keyclick", kShown}}},
        Case{"game1", "img1", {{"hit10", 1}}, {{"side6", 20}, {"side6/wings", kShown}}},
        Case{"game1", "img1", {{"hit10", 1}, {"itmtaken4", 1}}, {{"side6", 20}, {"side6/wings", kHidden}}},
        // Game6: the iron ball on its shelf, the three chests, the flat stone, the shrine, the
        // statue and the marble board.
        Case{"game6", "img1", {}, {{"iron1", kShown}, {"lockaa", 1}, {"lockbb", 1}, {"lockcc", 1}, {"side7", 1}, {"side10", 1}}},
        Case{"game6", "img1", {{"itmtaken5", 1}}, {{"iron1", kHidden}}},
        Case{"game6", "img1", {{"hit3", 1}}, {{"lockaa", 2}, {"lockaa/hamour", kShown}}},
        Case{"game6", "img1", {{"hit3", 1}, {"itmtaken1", 1}}, {{"lockaa", 2}, {"lockaa/hamour", kHidden}}},
        Case{"game6", "img1", {{"hit23", 1}, {"itmtaken12", 1}}, {{"lockcc", 2}, {"lockcc/steal", kHidden}}},
        Case{"game6", "img1", {{"hit9", 1}}, {{"side7", 2}, {"side7/sangu2", kShown}}},
        Case{"game6", "img1", {{"hit12", 1}, {"hit16", 1}, {"itmtaken10", 1}},
             {{"side10", 15}, {"side10/sa1", 2}, {"side10/pootha", kHidden}}},
        Case{"game6", "img1", {{"hit4", 1}}, {{"side3", 15}, {"side3/knife", kShown}}},
        Case{"game6", "img1", {{"hit4", 1}, {"itmtaken2", 1}}, {{"side3/knife", kHidden}}},
        Case{"game6", "img2", {{"hit32", 1}, {"hit33", 1}, {"hit37", 1}}, {{"side16", 2}, {"side22", 15}, {"side22/bl1", 2}}},
        // Game10: the tile board, the wing board and the safe.
        Case{"game10", "img1", {}, {{"board", 1}, {"side3", 1}, {"side3/wi1", 1}, {"lock", 1}}},
        Case{"game10", "img1", {{"hit2", 1}, {"hit5", 1}}, {{"board", 2}, {"side3/wi1", 2}, {"side3/wi2", 1}}},
        Case{"game10", "img1", {{"hit11", 1}, {"hit12", 1}}, {{"side3", 2}, {"lock", 2}, {"lock/knife", kShown}}},
        Case{"game10", "img1", {{"hit12", 1}, {"itmtaken7", 1}}, {{"lock", 2}, {"lock/knife", kHidden}}},
        // Game8: the basket, the four-dial lock and the solved memory board's coin.
        Case{"game8", "img1", {{"hit3", 1}}, {{"side1", 3}}},
        Case{"game8", "img3", {{"hit8", 1}, {"hit45", 1}}, {{"lock", 2}, {"click6", 2}}},
        Case{"game8", "img3", {{"hit45", 1}, {"itmtaken28", 1}}, {{"click6", 1}}},
        // Game8's worm close-ups: the targets beside each worm, copied at the close-up's scale.
        Case{"game8", "img14", {{"hit28", 1}, {"hit44", 1}}, {{"side9", 15}, {"side9/hamourr", kShown}, {"side17", 2}}},
        Case{"game8", "img14", {{"hit28", 1}, {"itmtaken18", 1}}, {{"side9", 15}, {"side9/hamourr", kHidden}, {"side17", 1}}},
        Case{"game8", "img35", {{"hit11", 1}}, {{"side7", 14}}},
        Case{"game8", "img38", {{"hit8", 1}}, {{"lock", 2}, {"lock/grasoper2", kShown}}},
        Case{"game8", "img38", {{"hit8", 1}, {"itmtaken4", 1}}, {{"lock", 2}, {"lock/grasoper2", kHidden}}},
        Case{"game8", "img39", {{"hit27", 1}}, {{"catdoor", 15}}},
        // Game2: the tile board's fish and the lock box.
        Case{"game2", "img1", {}, {{"board", 1}, {"lock", 1}}},
        Case{"game2", "img1", {{"hit2", 1}, {"hit17", 1}}, {{"board", 2}, {"lock", 2}, {"lock/key", kShown}}},
        // Game4: the tile board, the altar and the safe.
        Case{"game4", "img1", {{"hit8", 1}}, {{"board", 2}}},
        Case{"game4", "img2", {}, {{"side5/st1", kHidden}, {"side5/st2", kHidden}, {"lock", 1}}},
        Case{"game4", "img2", {{"hit9", 1}, {"hit19", 1}}, {{"side5/st1", kShown}, {"side5/st2", kHidden}, {"lock", 2}}},
        Case{"game4", "img2", {{"hit11", 1}}, {{"side5", 16}}},
        // Game5: the two dial chests, the cabinet's medals, the gem altar, the tile board, the
        // hatchet on its block and the iron bar under the cellar's dials.
        Case{"game5", "img1", {{"hit28", 1}, {"hit18", 1}, {"hit19", 1}}, {{"bb", 2}, {"side11", 2}, {"side11/ann1", kShown}, {"side11/ann2", kHidden}}},
        Case{"game5", "img2", {{"hit34", 1}}, {{"dd", 2}}},
        Case{"game5", "img1", {}, {{"side10", 1}, {"side10/gst1", 1}, {"side10/gst2", 1}, {"board", 1}, {"click1", kShown}}},
        Case{"game5", "img1", {{"hit14", 1}}, {{"side10", 1}, {"side10/gst1", 2}, {"side10/gst2", 1}}},
        Case{"game5", "img1", {{"hit14", 1}, {"hit15", 1}, {"hit16", 1}}, {{"side10", 15}, {"side10/gst2", 2}, {"side10/woodcutter", kShown}}},
        Case{"game5", "img1", {{"hit16", 1}, {"itmtaken11", 1}}, {{"side10", 15}, {"side10/woodcutter", kHidden}}},
        Case{"game5", "img1", {{"hit11", 1}, {"itmtaken", 1}}, {{"board", 2}, {"click1", kHidden}}},
        Case{"game5", "img2", {{"hit29", 1}}, {{"ccplaque", 2}}},
        Case{"game5", "img2", {{"hit29", 1}, {"itmtaken16", 1}}, {{"ccplaque", 1}}},
        // Game7: the lock boxes, the star plaque, the tile board, the small box, the glass case and
        // the chest's dials.
        Case{"game7", "img1", {{"hit4", 1}, {"hit23", 1}, {"hit7", 1}}, {{"lockaa", 2}, {"board", 2}, {"side4/st1", 2}, {"side4/st2", 1}}},
        Case{"game7", "img2", {{"hit32", 1}, {"itmtaken21", 1}}, {{"lockgg", 2}, {"lockgg/aani1", kHidden}, {"lockgg/aani2", kShown}}},
        Case{"game7", "img2", {{"hit33", 1}, {"hit39", 1}}, {{"side24", 2}, {"side26", 33}}},
        Case{"game7", "img2", {{"hit17", 1}}, {{"side10", 22}, {"cc1", 9}, {"cc4", 8}}},
        // Game6: the courtyard's tablet shows its code once read.
        Case{"game6", "img1", {}, {{"click18", 1}}},
        Case{"game6", "img1", {{"hit25", 1}}, {{"click18", 2}}},
        // Game9: the memory board's egg; the kitchen's note and the storeroom's painting show
        // their figures once read.
        Case{"game9", "img2", {{"hit16", 1}}, {{"board", 2}}},
        Case{"game9", "img2", {{"hit16", 1}, {"itmtaken9", 1}}, {{"board", 1}}},
        Case{"game9", "img1", {}, {{"click1", 1}}},
        Case{"game9", "img1", {{"hit2", 1}}, {{"click1", 2}}},
        Case{"game9", "img2", {}, {{"click9", 1}}},
        Case{"game9", "img2", {{"hit17", 1}}, {{"click9", 2}}}));

}  // namespace

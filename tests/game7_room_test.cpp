// Room Game7 played through the runtime: the armoury with the knight's chamber behind its door. The
// room is built from levels/game7 as the game reads it (room.json and its art), so hit tests
// and overlaps use the real pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ArtLibrary.h"
#include "platform/Engine.h"
#include "runtime/LevelRoot.h"
#include "runtime/RoomClip.h"
#include "support/TestPaths.h"

using namespace mk;

namespace {

namespace fs = std::filesystem;

class ListeningAudio : public Audio {
public:
    std::vector<std::string> played;
    int stopAlls = 0;
    SoundAssetPtr asset(const std::string& n) override { return std::make_shared<SoundAsset>(SoundAsset{n}); }
    SoundChannelPtr play(const SoundAsset& s, int32_t) override {
        played.push_back(s.name);
        return nullptr;
    }
    void stopAll() override { ++stopAlls; }
    std::vector<std::string> playingNow() override { return {}; }
};

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

LevelPackage game7Package() {
    fs::path dir = fs::path(test::sourceDir()).parent_path() / "levels" / "game7";
    LevelPackage package;
    package.room = nlohmann::json::parse(readText(dir / "room.json"));
    for (auto& entry : fs::directory_iterator(dir / "art"))
        if (entry.path().extension() == ".svg") package.art[entry.path().stem().string()] = readText(entry.path());
    return package;
}

// Neighbour swaps on the line of ten stones that bring the five black ones (a6..a10) to the
// left half: each black stone in turn walks left past the five white ones, 25 swaps.
const std::pair<int, int> kBoardSolution[] = {{5, 6}, {4, 5}, {3, 4}, {2, 3}, {1, 2}, {6, 7}, {5, 6}, {4, 5}, {3, 4}, {2, 3}, {7, 8}, {6, 7}, {5, 6}, {4, 5}, {3, 4}, {8, 9}, {7, 8}, {6, 7}, {5, 6}, {4, 5}, {9, 10}, {8, 9}, {7, 8}, {6, 7}, {5, 6}};

struct Game7 : ::testing::Test {
    ListeningAudio audio;
    Engine engine{makeServices()};
    Services makeServices() {
        Services s;
        s.audio = &audio;
        return s;
    }
    Stage& stage = engine.stage();
    ClipPtr level;
    Clip* room = nullptr;
    RoomContext* ctx = nullptr;

    void SetUp() override {
        BuiltLevel built = buildLevelFromPackage(game7Package(), "room.json", "game7test/");
        ASSERT_TRUE(built.ok()) << built.error;
        level = built.root;
        LevelRoot::of(*level)->maintmpbgSndObj = audio.asset("snd1");
        LevelRoot::of(*level)->maintmpbgSndObj1 = audio.asset("snd2");
        stage.root().addChild(level);
        tap(*level->child("play_btn"));
        room = level->child("Gamemc");
        ASSERT_NE(room, nullptr);
        ctx = RoomContext::of(*room);
    }
    void TearDown() override { ArtLibrary::instance().removePrefix("game7test/"); }

    Point centre(Clip& c) {
        Rect r = c.stageBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void tap(Clip& c) {
        Point p = centre(c);
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    void tap(const std::string& path) {
        Clip* c = room->find(path);
        ASSERT_NE(c, nullptr) << path << " on " << view();
        ASSERT_TRUE(c->visible) << path << " on " << view();
        tap(*c);
    }
    void drag(const std::string& icon, const std::string& target) {
        Clip* i = room->find(icon);
        Clip* t = room->find(target);
        ASSERT_TRUE(i && t) << icon << " -> " << target << " on " << view();
        ASSERT_TRUE(i->visible) << icon;
        Point from = centre(*i), to = centre(*t);
        stage.pointerDown(from);
        stage.pointerMove(to);
        stage.pointerUp(to);
    }
    std::string view() const { return room->currentLabel(); }
    double flag(const std::string& n) const { return ctx->flag(n); }
    bool shown(const std::string& n) const { return room->find(n) && room->find(n)->visible; }
    int frameOf(const std::string& n) const { return room->find(n) ? room->find(n)->currentFrame() : 0; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.stepFrame();
    }
    void settle() { frames(90); }
    // Gives an item as if taken: its icon shown and its TakenFlag set.
    void give(const std::string& icon, const std::string& taken) {
        room->find(icon)->visible = true;
        ctx->setFlag(taken, 1);
    }
    void go(const std::string& label) {
        ctx->goToView(label);
        ASSERT_EQ(view(), label);
    }
    void solveBoard() {
        for (auto [a, b] : kBoardSolution) {
            tap("board/mc/a" + std::to_string(a));
            tap("board/mc/a" + std::to_string(b));
            frames(20);
        }
        frames(15);
    }
    // Turns each dial of `prefix` from 1 to its target (a dial reads its frame number).
    void setDials(const std::string& prefix, std::initializer_list<int> code) {
        int d = 1;
        for (int target : code) {
            for (int i = 1; i < target; ++i) tap(prefix + std::to_string(d));
            ++d;
        }
    }
    bool onHub() const { return view() == "img1" || view() == "img2"; }
    void toHubB() {
        if (!onHub()) tap("closebtn");
        if (view() == "img2") return;
        ASSERT_EQ(view(), "img1");
        tap("door/doorclick");
        ASSERT_EQ(view(), "img2");
    }
    void toHubA() {
        if (!onHub()) tap("closebtn");
        if (view() == "img2") tap("downbtn");
        ASSERT_EQ(view(), "img1");
    }
    void take(const std::string& path, const std::string& icon) {
        tap(path);
        EXPECT_TRUE(shown(icon)) << path;
    }
};

TEST_F(Game7, SolutionChainEndsTheLevel) {
    // 1. the axe, the hatchet and the cloth of the armoury.
    tap("click3");
    ASSERT_EQ(view(), "img5");
    take("axee", "obj1");
    tap("closebtn");
    EXPECT_FALSE(shown("click3"));
    tap("click4");
    take("axee1", "obj2");
    tap("closebtn");
    tap("click7");
    take("cloth", "obj4");
    tap("closebtn");
    // 2. the hatchet splits the crate (the aa code); the strongbox gives the gold star.
    tap("click5");
    drag("obj2", "side1");
    EXPECT_TRUE(ctx->inputLocked());
    settle();
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(flag("hit3"), 1);
    EXPECT_FALSE(shown("obj2"));
    tap("closebtn");
    tap("click6");
    ASSERT_EQ(view(), "img34");
    setDials("lockaa/aa", {2, 3, 4, 5});
    EXPECT_EQ(flag("hit4"), 1);
    settle();
    take("lockaa/star1", "obj3");
    tap("closebtn");
    // 3. the cloth wipes the painting (the bb code); the cabinet's dials give the silver star.
    tap("click8");
    drag("obj4", "side2");
    settle();
    EXPECT_EQ(flag("hit5"), 1);
    tap("closebtn");
    tap("click9");
    setDials("bb", {2, 4, 5});
    EXPECT_EQ(flag("hit6"), 1);
    settle();
    take("side3/star2", "obj5");
    tap("closebtn");
    // 4. both stars in the plaque: the bone.
    tap("click10");
    drag("obj3", "side4");
    EXPECT_EQ(frameOf("side4/st1"), 2);
    EXPECT_EQ(frameOf("side4"), 1);
    drag("obj5", "side4");
    settle();
    EXPECT_EQ(frameOf("side4"), 15);
    take("side4/skele2", "obj6");
    tap("closebtn");
    // 5. the axe and the bone break the barrels: the eggs.
    tap("click11");
    drag("obj1", "side5");
    settle();
    take("side5/egg1", "obj7");
    EXPECT_FALSE(shown("obj1"));
    tap("closebtn");
    tap("click12");
    drag("obj6", "side6");
    settle();
    take("side6/egg2", "obj8");
    tap("closebtn");
    // 6. the eggs in the stone birds' nests: the key halves.
    tap("click13");
    drag("obj8", "side7");
    settle();
    take("side7/hkey1", "obj9");
    drag("obj7", "side8");
    settle();
    take("side8/hkey2", "obj10");
    EXPECT_FALSE(shown("obj7"));
    EXPECT_FALSE(shown("obj8"));
    // 7. the first half opens the tray; the second joins it: the key, and the first half goes.
    tap("obj9");
    ASSERT_EQ(view(), "img15");
    drag("obj10", "side9");
    settle();
    take("side9/keyy", "obj11");
    EXPECT_FALSE(shown("obj9"));
    tap("closebtn");
    ASSERT_EQ(view(), "img1");
    // 8. the key opens the door to the chamber.
    drag("obj11", "door");
    settle();
    EXPECT_EQ(frameOf("door"), 20);
    tap("door/doorclick");
    ASSERT_EQ(view(), "img2");
    // 9. the sand bag and the horse figure.
    tap("click23");
    take("sannd", "obj19");
    tap("closebtn");
    EXPECT_FALSE(shown("click23"));
    tap("click27");
    take("aani4", "obj25");
    tap("closebtn");
    // 10. the clue arms the chest's dials (9 7 5 8): the straw.
    toHubA();
    tap("click14");
    ASSERT_EQ(view(), "img16");
    EXPECT_EQ(flag("hit16"), 1);
    toHubB();
    tap("click15");
    setDials("cc", {9, 7, 5, 8});
    EXPECT_EQ(flag("hit17"), 1);
    settle();
    take("side10/wroom", "obj12");
    tap("closebtn");
    // 11. the straw dipped in the oil jar: the torch.
    tap("click16");
    drag("obj12", "side11");
    settle();
    take("side11/wroom1", "obj13");
    tap("closebtn");
    // 12. the torch lights the hearth (the dd code); the bronze box gives the iron weight.
    toHubA();
    tap("click1");
    drag("obj13", "firehit");
    settle();
    EXPECT_EQ(flag("hit19"), 1);
    toHubB();
    tap("click17");
    ASSERT_EQ(view(), "img19");
    setDials("lockdd/dd", {7, 6, 5, 3});
    EXPECT_EQ(flag("hit20"), 1);
    settle();
    take("lockdd/ironn", "obj14");
    tap("closebtn");
    // 13. the weight tips the balance (the ee code); the safe's eight dials give paper1.
    tap("click18");
    drag("obj14", "side13");
    settle();
    EXPECT_EQ(flag("hit21"), 1);
    tap("closebtn");
    tap("click19");
    setDials("ee", {2, 7, 4, 5, 6, 3, 8, 5});
    EXPECT_EQ(flag("hit22"), 1);
    settle();
    take("side14/paper1", "obj15");
    // 14. the tile board: paper2.
    toHubA();
    tap("click21");
    ASSERT_EQ(view(), "img25");
    solveBoard();
    frames(30);
    EXPECT_EQ(flag("hit23"), 1);
    take("board/paper2", "obj16");
    // 15. both papers opened: the oak chest's dials (10 6 4 8 7 7) give the hammer.
    tap("obj15");
    ASSERT_EQ(view(), "img23");
    tap("side15");
    EXPECT_EQ(frameOf("side15"), 2);
    tap("obj16");
    ASSERT_EQ(view(), "img24");
    tap("side16");
    EXPECT_EQ(flag("hit25"), 1);
    tap("closebtn");
    ASSERT_EQ(view(), "img1");
    toHubB();
    tap("click20");
    ASSERT_EQ(view(), "img22");
    setDials("lockff/ff", {10, 6, 4, 8, 7, 7});
    EXPECT_EQ(flag("hit26"), 1);
    EXPECT_FALSE(shown("obj15"));
    EXPECT_FALSE(shown("obj16"));
    settle();
    take("lockff/hamourr", "obj17");
    tap("closebtn");
    // 16. the hammer breaks the money pot (coin1) and stays; the sand runs: coin2 and coin3.
    tap("click22");
    drag("obj17", "side18");
    settle();
    take("side18/coin1", "obj18");
    EXPECT_TRUE(shown("obj17"));
    EXPECT_TRUE(shown("txt"));
    toHubA();
    tap("click24");
    drag("obj19", "side19");
    settle();
    take("side19/coin2", "obj20");
    take("side19/coin3", "obj21");
    EXPECT_EQ(room->find("txt")->text(), "3");
    // 17. the three big coins turned (6 7 4); the gilt casket gives two figures.
    tap("obj18");
    ASSERT_EQ(view(), "img29");
    tap("side20");
    tap("side21");
    tap("side22");
    settle();
    EXPECT_EQ(frameOf("side22"), 4);
    toHubB();
    tap("click25");
    setDials("lockgg/gg", {6, 7, 4});
    EXPECT_EQ(flag("hit32"), 1);
    EXPECT_FALSE(shown("obj18"));
    EXPECT_FALSE(shown("obj20"));
    EXPECT_FALSE(shown("obj21"));
    EXPECT_FALSE(shown("txt"));
    EXPECT_EQ(flag("countNum"), 3);
    settle();
    take("lockgg/aani2", "obj23");
    take("lockgg/aani1", "obj22");
    EXPECT_EQ(room->find("txt1")->text(), "2");
    tap("closebtn");
    // 18. the small box (the bird) and the pedestal (the snail).
    tap("click26");
    tap("side24");
    take("side24/aani3", "obj24");
    tap("closebtn");
    tap("click28");
    drag("obj25", "side25");
    settle();
    take("side25/aani5", "obj26");
    EXPECT_EQ(room->find("txt1")->text(), "4");
    tap("closebtn");
    // 19. four figures on the shelf, then the hammer breaks the glass case (the hh code).
    tap("click29");
    for (const char* f : {"obj22", "obj23", "obj24", "obj26"}) drag(f, "side26");
    EXPECT_FALSE(shown("txt1"));
    EXPECT_TRUE(shown("side26/ann4"));
    drag("obj17", "side26");
    settle();
    EXPECT_EQ(frameOf("side26"), 33);
    EXPECT_FALSE(shown("obj17"));
    tap("closebtn");
    tap("click30");
    setDials("lockhh/hh", {4, 3, 2, 4});
    EXPECT_EQ(flag("hit40"), 1);
    settle();
    take("lockhh/key22", "obj27");
    // 20. the key opens the weapon case: the sword.
    toHubA();
    tap("click31");
    drag("obj27", "side28");
    settle();
    take("side28/swardd", "obj28");
    // 21. the sword in the gate's slot ends the level.
    toHubA();
    tap("gateicon");
    ASSERT_EQ(view(), "gate");
    drag("obj28", "gate1");
    frames(70);
    EXPECT_EQ(level->currentLabel(), "gover");
}

}  // namespace

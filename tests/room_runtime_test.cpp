// The room runtime on a small two-hub room: start state, navigation, inventory, drop rules,
// the input lock and the exit.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/Engine.h"
#include "runtime/LevelRoot.h"
#include "runtime/RoomClip.h"
#include "runtime/kinds/ClipKind.h"
#include "support/TestPaths.h"

using namespace mk;

namespace {

// Stands in for real sound output: a test reads back the names in the order they were asked for.
// Each asset carries the name it was requested under, so the names in played are those SetUp hands
// to the level.
class ListeningAudio : public Audio {
public:
    std::vector<std::string> played;
    int stopAlls = 0;
    SoundAssetPtr asset(const std::string& n) override { return std::make_shared<SoundAsset>(SoundAsset{n}); }
    // Returns no channel, so code that starts a sound here gets nothing to stop or poll;
    // playingNow() likewise reports silence.
    SoundChannelPtr play(const SoundAsset& s, int32_t) override {
        played.push_back(s.name);
        return nullptr;
    }
    void stopAll() override { ++stopAlls; }
    std::vector<std::string> playingNow() override { return {}; }
};

// A reveal that locks the room while it plays, standing in for the real kind.
void registerTestReveal() {
    ClipKind k;
    k.validate = [](const nlohmann::json& j, const KindCheck& check) {
        std::vector<std::string> e;
        // Ties "last" to the clip's length, because attach hangs the unlocking script on that
        // frame. A smaller number would unlock the room before the clip had finished.
        if (intField(j, "last") != check.framesOf("")) e.push_back("\"last\" must be the clip's last frame");
        return e;
    };
    // Frame 1 is the resting state, frame 2 takes the lock and the last frame gives it back. On a
    // ten-frame clip, a drop that sends it to frame 2 locks the room, and eight steps later frame
    // 10 stops the clip and unlocks.
    k.attach = [](Clip& c, const nlohmann::json& j, RoomContext&) {
        int last = intField(j, "last");
        c.setFrameScript(1, [](Clip& self) { self.stop(); });
        c.setFrameScript(2, [](Clip& self) {
            if (auto* r = RoomContext::of(self)) r->lockInput();
        });
        c.setFrameScript(last, [](Clip& self) {
            self.stop();
            if (auto* r = RoomContext::of(self)) r->unlockInput();
        });
    };
    // SetUp calls this before each test, so the same name is added again whenever several tests
    // run in one process.
    ClipKindRegistry::builtin().add("TestReveal", k);
}

// Parses the file afresh on each call, so a test may edit its copy without affecting the others.
nlohmann::json fixture() {
    std::ifstream in(std::string(test::sourceDir()) + "/fixtures/rooms/two_hubs/room.json");
    return nlohmann::json::parse(in);
}

// GoogleTest builds a new instance for each test, so flags, view and recorded sounds never carry
// over from one test to the next.
struct RoomRuntime : ::testing::Test {
    ListeningAudio audio;
    // Declared after audio because makeServices() hands the engine that object's address; in this
    // order audio is also destroyed after the engine. The stage reference below needs the engine
    // in turn.
    Engine engine{makeServices()};
    Services makeServices() {
        Services s;
        s.audio = &audio;
        return s;
    }
    Stage& stage = engine.stage();
    ClipPtr level;
    // Both are plain pointers into the tree under level, set by SetUp. Once the exit has run, the
    // level has no Gamemc child, so neither should be used past that point.
    Clip* room = nullptr;
    RoomContext* ctx = nullptr;

    void SetUp() override {
        registerTestReveal();
        ParsedRoom parsed = parseRoomDescription(fixture(), "room.json");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        level = buildLevelRoot(parsed.room, engine.art());
        // The two names tell the sounds apart in the tests: snd1 is heard from the close, down and
        // gate controls, snd2 from a pick-up.
        LevelRoot::of(*level)->maintmpbgSndObj = audio.asset("snd1");
        LevelRoot::of(*level)->maintmpbgSndObj1 = audio.asset("snd2");
        stage.root().addChild(level);
        tap(*level->child("play_btn"));
        // Looked up after the tap on play, which moves the level to "game", the part of it the
        // room is played in.
        room = level->child("Gamemc");
        ASSERT_NE(room, nullptr);
        ctx = RoomContext::of(*room);
    }

    Point centre(Clip& c) {
        Rect r = c.stageBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Goes through the stage instead of calling the clip's handler, so a hidden clip or a locked
    // room ignores it just as it would a real press.
    void tap(Clip& c) {
        Point p = centre(c);
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    void tap(const std::string& name) {
        Clip* c = room->find(name);
        // A fatal assertion leaves just this helper; the calling test is marked failed but carries
        // on with its next line.
        ASSERT_NE(c, nullptr) << name;
        tap(*c);
    }
    // Presses at the icon's centre, and a dragged icon keeps its press offset, so its centre ends
    // up at the given point. Since the start is read from where the icon is now, a second drag
    // relies on the first having sent it home.
    void drag(const std::string& icon, Point to) {
        Point from = centre(*room->find(icon));
        stage.pointerDown(from);
        stage.pointerMove(to);
        stage.pointerUp(to);
    }
    void drag(const std::string& icon, const std::string& target) { drag(icon, centre(*room->find(target))); }
    std::string view() const { return room->currentLabel(); }
    double flag(const std::string& n) const { return ctx->flag(n); }
    // Reads the clip's own visible flag; a name the room doesn't have also counts as not shown.
    bool shown(const std::string& n) const { return room->find(n) && room->find(n)->visible; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.stepFrame();
    }
    // Leaves the room on img5 with icons such as obj3, obj4 and obj5 in hand, so callers move to
    // the view they need afterwards.
    void takeAllFromImg5() {
        ctx->goToView("img5");
        tap("p3");
        tap("p4");
        tap("p5");
    }
};

}  // namespace

TEST_F(RoomRuntime, StartsOnTheFirstHubWithFlagsResetIconsHiddenAndHubControls) {
    EXPECT_TRUE(LevelRoot::of(*level)->enterplaybtn);
    EXPECT_EQ(level->currentLabel(), "game");
    EXPECT_EQ(view(), "img1");
    // hit and hit1 record which hub was entered last: 1 and 0 for img1, 0 and 1 for img2.
    EXPECT_EQ(flag("hit"), 1);
    EXPECT_EQ(flag("hit1"), 0);
    // Checks that the fields exist at all, whatever their values.
    for (auto n : {"hit62", "itmtaken", "itmtaken35"}) EXPECT_EQ(room->fields.count(n), 1u) << n;
    for (auto n : {"obj1", "obj2", "obj3", "obj4", "obj5"}) EXPECT_FALSE(shown(n)) << n;
    EXPECT_FALSE(shown("closebtn"));
    EXPECT_FALSE(shown("downbtn"));
    EXPECT_TRUE(shown("gateicon"));
    // inix and iniy hold the icon's home position, the place a finished drag returns it to.
    EXPECT_EQ(room->find("obj3")->fields["inix"], 740);
    EXPECT_EQ(room->find("obj3")->fields["iniy"], 110);
}

TEST_F(RoomRuntime, IconsLieAboveEveryOtherChild) {
    ctx->goToView("img4");
    // Later children are drawn above earlier ones, so the last child is the topmost and a larger
    // index means nearer the front.
    EXPECT_EQ(room->children().back()->name(), "obj5");
    EXPECT_GT(room->indexOf(room->find("obj1")), room->indexOf(room->find("closebtn")));
    EXPECT_GT(room->indexOf(room->find("closebtn")), room->indexOf(room->find("side6")));
}

TEST_F(RoomRuntime, ControlsFollowTheKindOfView) {
    struct Case {
        const char* view;
        bool close, down, gate;
    };
    // One row for each kind of view: first hub, second hub, gate and close-up. The first hub
    // offers neither way back, and the gate hides its own icon.
    for (Case c : {Case{"img1", false, false, true}, Case{"img2", false, true, true}, Case{"gate", false, true, false},
                   Case{"img4", true, false, false}}) {
        ctx->goToView(c.view);
        EXPECT_EQ(shown("closebtn"), c.close) << c.view;
        EXPECT_EQ(shown("downbtn"), c.down) << c.view;
        EXPECT_EQ(shown("gateicon"), c.gate) << c.view;
    }
}

TEST_F(RoomRuntime, CloseReturnsToTheHubSeenLastInTheTwoHubForm) {
    tap("click2");
    EXPECT_EQ(view(), "img2");
    EXPECT_EQ(flag("hit"), 0);
    EXPECT_EQ(flag("hit1"), 1);
    tap("click4");
    EXPECT_EQ(view(), "img4");
    tap("closebtn");
    EXPECT_EQ(view(), "img2");
    // One entry also shows that the play button tapped in SetUp added no sound.
    EXPECT_EQ(audio.played, std::vector<std::string>{"snd1"});  // hotspots are silent
}

TEST_F(RoomRuntime, DownLeadsFromTheSecondHubToTheFirstAndFromTheGateToTheLastHub) {
    tap("click2");
    tap("gateicon");
    EXPECT_EQ(view(), "gate");
    tap("downbtn");
    EXPECT_EQ(view(), "img2");
    tap("downbtn");
    // Its second test sees the flags img1's entry set and keeps the room there.
    EXPECT_EQ(view(), "img1");
    EXPECT_EQ(flag("hit"), 1);
    EXPECT_EQ(flag("hit1"), 0);
    tap("gateicon");
    tap("downbtn");
    EXPECT_EQ(view(), "img1");
    // Three taps on downbtn and two on gateicon make five; the hotspot click2 adds none.
    EXPECT_EQ(audio.played.size(), 5u);
}

TEST_F(RoomRuntime, OneHubRoomAlwaysReturnsToImg1) {
    nlohmann::json j = fixture();
    j["hubs"] = 1;
    j["views"].erase(1);  // img2
    // Renumber the close-ups and everything that points at them.
    std::string text = j.dump();
    // The search resumes after the inserted text, so a replacement is never scanned again. The
    // quotes in the arguments limit matches to whole JSON strings.
    auto swap = [&](const std::string& a, const std::string& b) {
        for (size_t p = text.find(a); p != std::string::npos; p = text.find(a, p + b.size())) text.replace(p, a.size(), b);
    };
    // Each close-up passes through a temporary name, so a new number can't be caught by a later
    // swap: img4 becomes imgC, then img3.
    swap("\"img3\"", "\"imgB\"");
    swap("\"img4\"", "\"imgC\"");
    swap("\"img5\"", "\"imgD\"");
    swap("\"img6\"", "\"imgE\"");
    swap("\"imgB\"", "\"img2\"");
    swap("\"imgC\"", "\"img3\"");
    swap("\"imgD\"", "\"img4\"");
    swap("\"imgE\"", "\"img5\"");
    j = nlohmann::json::parse(text);
    // The swaps leave strings that already said "img2" alone, and that name now belongs to the
    // former img3, so this hotspot is given its target by hand.
    j["views"][0]["hotspots"][1]["to"] = "img3";
    ParsedRoom parsed = parseRoomDescription(j, "one.json");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    auto one = buildLevelRoot(parsed.room, engine.art());
    stage.root().addChild(one);
    one->stopAt("game");
    Clip* r = one->child("Gamemc");
    auto* c = RoomContext::of(*r);
    c->goToView("gate");
    EXPECT_TRUE(r->find("downbtn")->visible);
    // The button functions are called directly, which keeps the fixture's own level, still on the
    // same stage, out of the result.
    downbtnfun(*c);
    EXPECT_EQ(r->currentLabel(), "img1");
    c->goToView("img3");
    closebtnfun(*c);
    EXPECT_EQ(r->currentLabel(), "img1");
}

TEST_F(RoomRuntime, PickUpGivesItsItemOnceAndItsHotspotHidesOnTheNextEntry) {
    tap("click1");
    ASSERT_EQ(view(), "img3");
    Clip* axe = room->find("axee");
    // Taken once, so both taps land on the same spot although the first one hides the clip.
    Point p = centre(*axe);
    stage.pointerDown(p);
    stage.pointerUp(p);
    // A second tap at once: its handler went first, so it gives nothing.
    axe->visible = true;
    stage.pointerDown(p);
    stage.pointerUp(p);
    EXPECT_TRUE(shown("obj1"));
    EXPECT_EQ(flag("itmtaken"), 1);
    // A single snd2 confirms that the second tap did nothing, as a second pick-up would have added
    // another.
    EXPECT_EQ(audio.played, std::vector<std::string>{"snd2"});
    tap("closebtn");
    EXPECT_FALSE(shown("click1"));
    EXPECT_TRUE(shown("click2"));
    tap("click3");
    EXPECT_EQ(view(), "img6");
    EXPECT_EQ(flag("hit20"), 1);  // the clue view arms its flag
    tap("closebtn");
    tap("click1");  // hidden: nothing under the pointer takes it
    EXPECT_EQ(view(), "img1");
}

TEST_F(RoomRuntime, MultiUseIconStaysUntilItsLastTargetAndPlaysNothingTwice) {
    tap("click1");
    tap("axee");
    drag("obj1", "side1");
    EXPECT_EQ(flag("hit3"), 1);
    EXPECT_EQ(room->find("side1")->currentFrame(), 2);
    EXPECT_TRUE(ctx->inputLocked());  // the reveal locks from its frame 2
    EXPECT_TRUE(shown("obj1"));
    EXPECT_EQ(room->find("obj1")->transform.x, 740);  // home again
    // Eight steps take the clip from frame 2 to frame 10, its last, where the lock is released.
    frames(8);
    EXPECT_EQ(room->find("side1")->currentFrame(), 10);
    EXPECT_FALSE(ctx->inputLocked());
    // A replay would show up as frame 2 and a locked room, so both are checked again.
    drag("obj1", "side1");  // used: no second play
    EXPECT_EQ(room->find("side1")->currentFrame(), 10);
    EXPECT_FALSE(ctx->inputLocked());
    ctx->goToView("img4");
    drag("obj1", "side2");
    EXPECT_EQ(room->find("side2")->currentFrame(), 2);
    // side2 is the icon's last target, so it is now hidden, yet it is still sent back to its home
    // position.
    EXPECT_FALSE(shown("obj1"));
    EXPECT_EQ(room->find("obj1")->transform.x, 740);
}

TEST_F(RoomRuntime, RestoresShowUsedTargetsAtRestWithoutLocking) {
    tap("click1");
    tap("axee");
    drag("obj1", "side1");
    frames(8);
    tap("closebtn");
    // The hub's copy of side1 is its own clip, moved by the hub's restore only.
    EXPECT_EQ(room->find("side1")->currentFrame(), 10);
    // Entering the view again has to put the used clip straight on its last frame; playing it
    // through would run the frame 2 script and lock the room.
    ctx->goToView("img3");
    EXPECT_EQ(room->find("side1")->currentFrame(), 10);
    EXPECT_FALSE(ctx->inputLocked());
}

TEST_F(RoomRuntime, ChainRunsOnlyItsFirstMatchEvenWhenItsGuardFails) {
    takeAllFromImg5();
    ctx->goToView("img4");
    // side3 and side4 overlap: the point between them is over both.
    Point between{245, 245};
    // The rule for side3 comes first and matches, but its guard fails. The chain ends there, so
    // side4's rule isn't tried and hit12 stays 0 too.
    drag("obj3", between);
    EXPECT_EQ(flag("hit11"), 0);
    EXPECT_EQ(flag("hit12"), 0);
    drag("obj3", Point{290, 290});  // only side4 under the icon: the chain's second rule is its first match
    EXPECT_EQ(flag("hit12"), 1);
}

TEST_F(RoomRuntime, IndependentRulesAllRunOnOneRelease) {
    takeAllFromImg5();
    ctx->goToView("img4");
    // This point lies over two targets whose rules aren't chained, so one release sets both flags.
    drag("obj4", Point{445, 245});
    EXPECT_EQ(flag("hit13"), 1);
    EXPECT_EQ(flag("hit14"), 1);
}

TEST_F(RoomRuntime, DropOutsideEveryTargetOnlySendsTheIconHome) {
    takeAllFromImg5();
    ctx->goToView("img4");
    drag("obj4", Point{600, 50});
    EXPECT_EQ(flag("hit13") + flag("hit14"), 0);
    EXPECT_EQ(room->find("obj4")->transform.y, 160);
}

TEST_F(RoomRuntime, DragKeepsThePressOffsetWithNoBounds) {
    takeAllFromImg5();
    Clip* icon = room->find("obj3");
    // The icon's home is (740, 110), so this press is 5 units in on both axes. Moving to (-100,
    // 900) therefore puts it at (-105, 895), well off the stage and not clamped.
    stage.pointerDown({745, 115});
    stage.pointerMove({-100, 900});
    EXPECT_EQ(icon->transform.x, -105);
    EXPECT_EQ(icon->transform.y, 895);
    stage.pointerUp({-100, 900});
    EXPECT_EQ(icon->transform.x, 740);
}

TEST_F(RoomRuntime, CancelledOrHiddenDragDropsNothingAndGoesHome) {
    takeAllFromImg5();
    ctx->goToView("img4");
    Clip* icon = room->find("obj4");
    stage.pointerDown(centre(*icon));
    // An ordinary release here would set hit13, so a flag still at 0 shows that the cancel dropped
    // nothing.
    stage.pointerMove({445, 245});
    stage.pointerCancel();
    EXPECT_EQ(flag("hit13"), 0);
    EXPECT_EQ(icon->transform.x, 740);
    EXPECT_EQ(stage.dragged(), nullptr);

    stage.pointerDown(centre(*icon));
    stage.pointerMove({445, 245});
    // Hiding the icon in mid-drag must have the same effect, even though the pointer is then
    // released normally over the targets.
    icon->visible = false;
    stage.pointerUp({445, 245});
    EXPECT_EQ(flag("hit13"), 0);
    EXPECT_EQ(icon->transform.x, 740);
}

TEST_F(RoomRuntime, ExamineIconOpensItsViewAfterGoingHome) {
    tap("click1");
    tap("axee");
    room->find("obj2")->visible = true;  // the key, as if taken
    // No target is needed: releasing this icon at an arbitrary point opens its view.
    drag("obj2", Point{300, 300});
    EXPECT_EQ(view(), "img5");
    EXPECT_EQ(room->find("obj2")->transform.x, 740);
    tap("closebtn");
    tap("obj2");  // a press and release without a drag
    EXPECT_EQ(view(), "img5");
}

TEST_F(RoomRuntime, ExitLocksTheRoomUntilItsLastFrameThenEndsTheLevel) {
    int menuClicks = 0;
    auto menuSym = makeSymbol("menu");
    // The area around (25, 25) belongs to a clip outside the room, used below to show that the
    // lock covers the room alone.
    menuSym->hitArea = Rect{0, 0, 50, 50};
    auto menu = Clip::create(menuSym, "sett_menu");
    menu->setPosition(0, 0);
    menu->onClick = [&](Clip&, PointerEvent&) { ++menuClicks; };
    stage.root().addChild(menu);

    takeAllFromImg5();
    EXPECT_FALSE(shown("obj2"));  // p5 replaces the key
    tap("closebtn");
    tap("gateicon");
    drag("obj5", "gate1");
    Clip* gate = room->find("gate1");
    EXPECT_EQ(gate->currentFrame(), 2);
    EXPECT_TRUE(ctx->inputLocked());
    EXPECT_FALSE(shown("obj5"));
    // The drop left the gate on frame 2, so 57 steps reach 59, one short of the frame that ends
    // the level. The lock is tested in that last moment.
    frames(57);  // frame 59
    EXPECT_EQ(level->currentLabel(), "game");
    tap("downbtn");
    EXPECT_EQ(view(), "gate");
    Clip* icon = room->find("obj3");
    drag("obj3", Point{300, 300});
    EXPECT_EQ(stage.dragged(), nullptr);
    EXPECT_EQ(icon->transform.x, 740);
    Point m{25, 25};
    stage.pointerDown(m);
    stage.pointerUp(m);
    EXPECT_EQ(menuClicks, 1);  // the shell's controls outside the room stay live
    // Counted just before the final step, so stops made earlier in the test don't matter.
    int stopsBefore = audio.stopAlls;
    engine.stepFrame();
    EXPECT_EQ(level->currentLabel(), "gover");
    EXPECT_EQ(level->currentFrame(), level->totalFrames());
    EXPECT_EQ(level->child("Gamemc"), nullptr);
    EXPECT_EQ(audio.stopAlls, stopsBefore + 1);
}

TEST_F(RoomRuntime, AnUnplayedLevelRestsOnStartWithPlayNotPressed) {
    ParsedRoom parsed = parseRoomDescription(fixture(), "room.json");
    auto fresh = buildLevelRoot(parsed.room, engine.art());
    stage.root().addChild(fresh);
    // Five steps are more than the level's three frames, so a level that didn't stop on "start"
    // would have left it by now.
    for (int i = 0; i < 5; ++i) engine.stepFrame();
    EXPECT_EQ(fresh->currentLabel(), "start");
    EXPECT_FALSE(LevelRoot::of(*fresh)->enterplaybtn);
    EXPECT_EQ(fresh->totalFrames(), 3);
}

TEST_F(RoomRuntime, ClickHandlerRunsItsEffectsWithADelayedStep) {
    tap("click3");
    tap("lamp");
    EXPECT_EQ(audio.played, std::vector<std::string>{"snd1"});
    EXPECT_EQ(flag("hit30"), 0);
    // The sound comes at once, but the flag waits for 500 units of ticked time: 499 leave it at 0
    // and one more sets it.
    engine.tick(499);
    EXPECT_EQ(flag("hit30"), 0);
    engine.tick(1);
    EXPECT_EQ(flag("hit30"), 1);
}

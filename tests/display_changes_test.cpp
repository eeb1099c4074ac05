// Which changes mark the stage as changed (so the window draws a frame) and which do not, and
// how long the loop may sleep. A change that is missed leaves a stale picture on the screen; a
// change marked needlessly only costs a frame, so the rules lean to marking.
#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Clip.h"
#include "platform/display/Engine.h"

using namespace mk;

namespace {

// A symbol of `n` frames whose frame f places art "a<f>" (or the same art on every frame).
std::shared_ptr<Symbol> framesWithArt(int n, bool sameArt = false) {
    auto s = makeSymbol("art", n);
    for (int f = 1; f <= n; ++f) s->frames[size_t(f - 1)].art.push_back({sameArt ? "a" : "a" + std::to_string(f), {}, {}});
    return s;
}

struct DisplayChanges : ::testing::Test {
    Engine engine{Services{}};
    ClipPtr parent, clip, hiddenParent, inHidden, offStage;

    void SetUp() override {
        parent = Clip::create(makeSymbol("parent"));
        engine.stage().root().addChild(parent);
        clip = Clip::create(framesWithArt(3));
        parent->addChild(clip);
        hiddenParent = Clip::create(makeSymbol("hidden"));
        hiddenParent->visible = false;
        engine.stage().root().addChild(hiddenParent);
        inHidden = Clip::create(makeSymbol("inHidden"));
        hiddenParent->addChild(inHidden);
        offStage = Clip::create(framesWithArt(2));
    }

    // Whether `change` moved the stage's change count.
    bool marks(const std::function<void()>& change) {
        uint64_t before = engine.stage().changeCount();
        change();
        return engine.stage().changeCount() != before;
    }
};

}  // namespace

TEST_F(DisplayChanges, EveryChangeOfWhatAShownClipDrawsMarksTheStage) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"move x", [&] { clip->transform.x = 10; }},
        {"move y", [&] { clip->transform.y += 3; }},
        {"scale", [&] { clip->transform.scaleX = 2; }},
        {"rotate", [&] { clip->transform.rotation = 45; }},
        {"whole transform", [&] { clip->transform = Transform{5, 6, 1, 1, 0}; }},
        {"setPosition", [&] { clip->setPosition(100, 200); }},
        {"alpha", [&] { clip->tint.alpha = 0.5; }},
        {"colour", [&] { clip->tint = Tint{1, 0.5, 1, 1}; }},
        {"hide", [&] { clip->visible = false; }},
        {"glow on", [&] { clip->glow = GlowFilter{}; }},
        {"frame with other art", [&] { clip->stopAt(2); }},
        {"play onto other art", [&] { clip->play(); engine.stage().advanceTimelines(); }},
        {"child added", [&] { clip->addChild(Clip::create(makeSymbol("c"))); }},
        {"parent moved", [&] { parent->transform.x = 1; }},
        {"tween step", [&] {
             engine.scheduler().tween(clip, 1.0, {.x = 300});
             engine.tick(100);
         }},
        {"told", [&] { engine.stage().markChanged(); }},
        // Drawn from a raster of about its size while it moves, from its exact one at rest.
        {"playing clip stops", [&] { clip->play(); clip->stop(); }},
        {"playing clip loops", [&] {
             auto alike = Clip::create(framesWithArt(2, true));
             parent->addChild(alike);
             alike->play();
             engine.stage().advanceTimelines();
             uint64_t before = engine.stage().changeCount();
             engine.stage().advanceTimelines();  // wraps to frame 1
             EXPECT_NE(engine.stage().changeCount(), before);
         }},
        {"tween ends on the value it had", [&] {
             engine.scheduler().tween(clip, 0.1, {.x = clip->transform.x});
             engine.tick(200);
         }},
    };
    for (auto& [name, change] : cases) {
        SetUp();
        EXPECT_TRUE(marks(change)) << name;
    }
}

TEST_F(DisplayChanges, ShowingARemovingAndTextMarkTheStage) {
    auto shown = Clip::create(makeSymbol("s"));
    shown->visible = false;
    parent->addChild(shown);
    EXPECT_TRUE(marks([&] { shown->visible = true; }));
    EXPECT_TRUE(marks([&] { shown->glow.reset(); shown->glow = GlowFilter{}; }));
    EXPECT_TRUE(marks([&] { parent->removeChild(shown.get()); }));

    auto textSymbol = makeSymbol("txt");
    textSymbol->text = TextStyle{};
    auto text = Clip::create(textSymbol);
    parent->addChild(text);
    EXPECT_TRUE(marks([&] { text->setText("12"); }));
    EXPECT_FALSE(marks([&] { text->setText("12"); }));  // the same text again
}

TEST_F(DisplayChanges, FrameMovesMarkWhenChildrenComeOrGo) {
    auto s = makeSymbol("host", 3);
    for (auto& f : s->frames) f.art.push_back({"same", {}, {}});
    s->frames[1].children.push_back({"kid", makeSymbol("kid")});
    ChildPlacement hidden{"ghost", makeSymbol("ghost")};
    hidden.visible = false;
    s->frames[2].children.push_back(hidden);
    auto host = Clip::create(s);
    parent->addChild(host);
    EXPECT_TRUE(marks([&] { host->stopAt(2); }));   // the child arrives
    EXPECT_TRUE(marks([&] { host->stopAt(3); }));   // it leaves
    EXPECT_FALSE(marks([&] { host->stopAt(1); }));  // only a hidden child left
}

TEST_F(DisplayChanges, ChangesNobodyCanSeeLeaveTheStageAlone) {
    auto looksAlike = Clip::create(framesWithArt(4, true));
    parent->addChild(looksAlike);
    auto hiddenChild = Clip::create(makeSymbol("h"));
    hiddenChild->visible = false;
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"same value", [&] { clip->transform.x = clip->transform.x; clip->visible = true; clip->tint.alpha = 1; }},
        {"clip off the stage", [&] { offStage->transform.x = 50; offStage->stopAt(2); offStage->visible = false; }},
        {"under a hidden parent", [&] { inHidden->transform.y = 9; inHidden->visible = false; }},
        {"hidden clip moved", [&] { hiddenChild->transform.x = 4; }},
        {"hidden child added and removed", [&] {
             parent->addChild(hiddenChild);
             parent->removeChild(hiddenChild.get());
         }},
        {"input switches and fields", [&] {
             clip->mouseEnabled = false;
             clip->mouseChildren = false;
             clip->handCursor = true;
             clip->fields["n"] = 3;
             clip->setName("other");
             clip->setFrameScript(2, [](Clip&) {});
         }},
        {"stop on the frame shown", [&] { clip->stopAt(1); }},
        {"frames that look alike step", [&] {
             looksAlike->play();
             for (int i = 0; i < 3; ++i) engine.stage().advanceTimelines();
         }},
        {"a delayed call that changes nothing", [&] {
             engine.scheduler().after(10, [] {});
             engine.tick(20);
         }},
    };
    for (auto& [name, change] : cases) EXPECT_FALSE(marks(change)) << name;
    // The hidden clip's own change of visibility shows it.
    EXPECT_TRUE(marks([&] { hiddenParent->visible = true; }));
}

TEST(LoopSleep, TheLoopSleepsUntilItsNextWork) {
    Engine engine{Services{}};
    const double forever = std::numeric_limits<double>::infinity();
    EXPECT_EQ(engine.msUntilWork(), forever);  // a still screen waits for events

    auto oneFrame = Clip::create(makeSymbol("one"));
    engine.stage().root().addChild(oneFrame);
    oneFrame->play();
    EXPECT_EQ(engine.msUntilWork(), forever);  // playing, but there is nothing to step

    engine.scheduler().after(500, [] {});
    EXPECT_DOUBLE_EQ(engine.msUntilWork(), 500);
    engine.tick(200);
    EXPECT_DOUBLE_EQ(engine.msUntilWork(), 300);

    auto anim = Clip::create(framesWithArt(3));
    engine.stage().root().addChild(anim);
    anim->play();
    EXPECT_LE(engine.msUntilWork(), Engine::kFrameMs);
    anim->stop();

    engine.post([] {});
    EXPECT_EQ(engine.msUntilWork(), 0);
    engine.tick(0);
    engine.scheduler().tween(anim, 1, {.x = 5});
    EXPECT_EQ(engine.msUntilWork(), 0);
}

TEST(LoopSleep, AfterARestAClipStartsOnItsFirstFrame) {
    Engine engine{Services{}};
    auto anim = Clip::create(framesWithArt(10));
    engine.stage().root().addChild(anim);
    engine.scheduler().after(900, [&] { anim->playFrom(1); });
    // The loop slept 900 ms with nothing playing; the call that ends the sleep starts the clip.
    engine.restFrameClock();
    engine.tick(900);
    EXPECT_EQ(anim->currentFrame(), 1);  // no catch-up of the sleep: frame 1 is seen
    engine.tick(Engine::kFrameMs);
    EXPECT_EQ(anim->currentFrame(), 2);
    engine.tick(Engine::kFrameMs);
    EXPECT_EQ(anim->currentFrame(), 3);
}

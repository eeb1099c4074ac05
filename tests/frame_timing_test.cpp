// The display model's timing rules, each on a small clip.
#include <gtest/gtest.h>

#include "platform/display/Clip.h"
#include "platform/display/Engine.h"

using namespace mk;

namespace {

// Labels go by position, the first to frame 1: {"", "img1"} names frame 2. Labels beyond n are
// dropped, and frames beyond the list keep what makeSymbol gave them.
std::shared_ptr<Symbol> frames(int n, std::vector<std::string> labels = {}) {
    auto s = makeSymbol("test", n);
    for (size_t i = 0; i < labels.size() && i < s->frames.size(); ++i) s->frames[i].label = labels[i];
    return s;
}

// A child symbol whose frame-1 script records that it ran.
std::shared_ptr<Symbol> recordingChild(std::vector<std::string>& log, const std::string& tag, int n = 1) {
    // The log is held by reference and must outlive the clips made from this symbol; the tag is
    // copied. Since init sets the script on each new clip, the number of entries tells how many
    // clips were made.
    auto s = frames(n);
    s->init = [&log, tag](Clip& c) { c.setFrameScript(1, [&log, tag](Clip&) { log.push_back(tag + ":f1"); }); };
    return s;
}

// Frames count from 1 here but the vector from 0, and nothing checks the range. Passing the same
// symbol pointer for several frames, rather than an equal copy, is what lets one child live across
// them.
void place(Symbol& s, int frame, const std::string& name, SymbolPtr child) {
    s.frames[frame - 1].children.push_back({name, std::move(child)});
}

// Tests that let time pass first put their clip under this engine's stage root; the others drive
// the clip directly.
struct FrameTiming : ::testing::Test {
    Engine engine{Services{}};
};

}  // namespace

TEST_F(FrameTiming, MoveFromAHandlerRunsTheNewFramesScriptBeforeReturning) {
    std::vector<std::string> log;
    auto clip = Clip::create(frames(3));
    clip->setFrameScript(2, [&](Clip&) { log.push_back("f2"); });
    clip->stopAt(2);
    // Logged after the move, so its place in the log shows whether the frame's script ran inside
    // stopAt or later.
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string>{"f2", "returned"}));
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(FrameTiming, MoveFromOwnFrameScriptRunsAfterTheScriptReturns) {
    std::vector<std::string> log;
    auto clip = Clip::create(frames(3, {"", "img1"}));
    clip->setFrameScript(2, [&](Clip&) { log.push_back("enter img1"); });
    clip->setFrameScript(3, [&](Clip& c) {
        // Only noted while frame 3's script runs, so the next line still sees frame 3. The move to
        // frame 2 follows when the script ends, yet before the outer stopAt(3) returns, hence
        // "returned on 2".
        c.stopAt("img1");
        log.push_back("script goes on, frame " + std::to_string(c.currentFrame()));
    });
    clip->stopAt(3);
    log.push_back("returned on " + std::to_string(clip->currentFrame()));
    EXPECT_EQ(log, (std::vector<std::string>{"script goes on, frame 3", "enter img1", "returned on 2"}));
}

TEST_F(FrameTiming, FrameOneScriptOfANewClipAsksForItsFirstViewAfterItsReset) {
    // The room's start-up: frame 1 asks for "img1", then resets a flag that img1 reads.
    auto s = frames(2, {"", "img1"});
    // No script writes -1, so it would survive if the view's script did not run at all.
    double flagSeenByView = -1;
    s->init = [&](Clip& c) {
        c.setFrameScript(1, [&](Clip& self) {
            self.stop();
            // The order matters: were this move carried out at once, frame 2 would read "hit"
            // before the next line sets it.
            self.stopAt("img1");
            self.fields["hit"] = 1;
        });
        c.setFrameScript(2, [&](Clip& self) { flagSeenByView = self.fields["hit"]; });
    };
    auto clip = Clip::create(s);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(flagSeenByView, 1);
}

TEST_F(FrameTiming, DeferredMoveOfAClipSteppedByAHandlerCompletesBeforeTheStepReturns) {
    // A clip stepped onto a frame whose script sends it back to frame 1 shows frame 1 at once.
    auto clip = Clip::create(frames(3));
    clip->setFrameScript(3, [](Clip& c) { c.stopAt(1); });
    clip->stepForward();
    EXPECT_EQ(clip->currentFrame(), 2);
    // Goes from 2 to 3, whose script asks for frame 1. The caller sees only the end of it, never
    // frame 3.
    clip->stepForward();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(FrameTiming, StopAtTheShownFrameIsNoMove) {
    std::vector<std::string> log;
    auto parent = frames(2);
    place(*parent, 1, "kid", recordingChild(log, "kid"));
    auto clip = Clip::create(parent);
    clip->setFrameScript(1, [&](Clip&) { log.push_back("parent:f1"); });
    Clip* kid = clip->child("kid");
    // Drops what was logged while the clip was being set up, so anything logged from here on comes
    // from the moves under test.
    log.clear();
    clip->stopAt(1);
    EXPECT_TRUE(log.empty());
    // The same pointer means the child was kept and not rebuilt.
    EXPECT_EQ(clip->child("kid"), kid);
    // Playing from the shown frame starts the clip but does not run the frame's script again.
    clip->playFrom(1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(FrameTiming, StepForwardOnTheLastFrameChangesNothing) {
    int runs = 0;
    auto clip = Clip::create(frames(2));
    clip->setFrameScript(2, [&](Clip&) { ++runs; });
    clip->stepForward();
    // Already on 2 of 2: a step by hand neither wraps to frame 1, as playing does, nor runs the
    // script a second time.
    clip->stepForward();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameTiming, AClipWithoutScriptsRestsOnFrameOne) {
    auto clip = Clip::create(frames(5));
    engine.stage().root().addChild(clip);
    // Ten steps would carry a playing clip round its five frames twice and back to 1, but this one
    // was never told to play.
    for (int i = 0; i < 10; ++i) engine.stepFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(FrameTiming, PlayingClipAdvancesAtTheTimelineRateAndWraps) {
    auto clip = Clip::create(frames(3));
    engine.stage().root().addChild(clip);
    clip->playFrom(1);
    // One frame lasts 1000/30, about 33.3 ms.
    engine.tick(1000.0 / 30);
    EXPECT_EQ(clip->currentFrame(), 2);
    engine.tick(10);  // not yet a frame's worth
    EXPECT_EQ(clip->currentFrame(), 2);
    // Even if the earlier 10 ms are carried over, the sum is about 43.3 ms, short of two frames,
    // so the clip moves by exactly one.
    engine.tick(1000.0 / 30);
    EXPECT_EQ(clip->currentFrame(), 3);
    engine.stepFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(FrameTiming, ChildOnOneFrameIsMadeAnewOnEachEntry) {
    std::vector<std::string> log;
    auto parent = frames(3);
    place(*parent, 2, "dial", recordingChild(log, "dial", 5));
    auto clip = Clip::create(parent);
    clip->stopAt(2);
    // This state must be lost: frame 3 has no dial, so coming back to frame 2 makes a new one on
    // frame 1 and logs a second "dial:f1".
    clip->child("dial")->stopAt(4);
    clip->stopAt(3);
    EXPECT_EQ(clip->child("dial"), nullptr);
    clip->stopAt(2);
    ASSERT_NE(clip->child("dial"), nullptr);
    EXPECT_EQ(clip->child("dial")->currentFrame(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"dial:f1", "dial:f1"}));
}

TEST_F(FrameTiming, ChildOnEveryFrameLivesOnWithItsState) {
    std::vector<std::string> log;
    auto parent = frames(3);
    auto icon = recordingChild(log, "icon");
    for (int f = 1; f <= 3; ++f) place(*parent, f, "obj1", icon);
    auto clip = Clip::create(parent);
    Clip* obj1 = clip->child("obj1");
    obj1->visible = false;
    obj1->setPosition(42, 7);
    // Jumps past frame 2 and then back to it, so the child must survive moves in both directions.
    // The single log entry shows that its first script did not run again.
    clip->stopAt(3);
    clip->stopAt(2);
    EXPECT_EQ(clip->child("obj1"), obj1);
    EXPECT_FALSE(obj1->visible);
    EXPECT_EQ(obj1->transform.x, 42);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(FrameTiming, SameNameOnTwoFramesWithOtherSymbolsIsTwoClips) {
    auto parent = frames(2);
    // The two calls build separate symbols that look alike. The symbol decides whether a child
    // lives on, not its name or frame count.
    place(*parent, 1, "side1", frames(4));
    place(*parent, 2, "side1", frames(4));
    auto clip = Clip::create(parent);
    clip->child("side1")->stopAt(3);
    clip->stopAt(2);
    EXPECT_EQ(clip->child("side1")->currentFrame(), 1);
}

TEST_F(FrameTiming, NewChildCanReachItsParentFromItsFirstScript) {
    auto parent = frames(2);
    auto kid = frames(15);
    kid->init = [](Clip& c) {
        c.setFrameScript(1, [](Clip& self) {
            // Needs the parent linked before the child's first script runs. The null test covers a
            // clip created on its own, which has no parent at that point.
            if (self.parent() && self.parent()->fields["solved"] == 1) self.stopAt(15);
        });
    };
    place(*parent, 2, "lock", kid);
    auto clip = Clip::create(parent);
    clip->fields["solved"] = 1;
    // The child is created, runs its script and finishes its own deferred move to 15 within this
    // call.
    clip->stopAt(2);
    EXPECT_EQ(clip->child("lock")->currentFrame(), 15);
}

TEST_F(FrameTiming, CodeAddedChildrenKeepTheirPlaceAcrossFrames) {
    auto parent = frames(2);
    place(*parent, 1, "a", frames(1));
    place(*parent, 2, "b", frames(1));
    auto clip = Clip::create(parent);
    // Gives under, a, over. On frame 2 the timeline's "a" makes way for "b" in the same slot,
    // between the two children added by code.
    clip->addChildAt(Clip::create(frames(1), "under"), 0);
    clip->addChild(Clip::create(frames(1), "over"));
    clip->stopAt(2);
    // Must be fatal, as the lines below index three children.
    ASSERT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->children()[0]->name(), "under");
    EXPECT_EQ(clip->children()[1]->name(), "b");
    EXPECT_EQ(clip->children()[2]->name(), "over");
}

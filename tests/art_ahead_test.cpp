// Art rasterised ahead of the frame that needs it: everything a clip's timeline can show is
// made on worker threads once the clip is first drawn, turned into textures on the loop
// thread, and forgotten when its art goes; one that cannot be made (memory short) comes back as
// failed, whichever thread made it.
#include <gtest/gtest.h>

#include <atomic>
#include <new>

#include "platform/art/ArtLibrary.h"
#include "platform/draw/ArtRasteriser.h"
#include "platform/display/Engine.h"
#include "platform/backends/HeadlessBackend.h"
#include "platform/draw/RenderMath.h"
#include "support/TestArt.h"

using namespace mk;
using mk::test::squareSvg;

namespace {

TextureKey keyOf(const std::string& svg, int w, int h) { return {ArtLibrary::contentKey(svg), TextureKey::Art, w, h}; }

struct ArtAhead : ::testing::Test {
    Engine engine{Services{}};
    std::unique_ptr<HeadlessBackend> backend = HeadlessBackend::create(engine, 800, 480);
    ArtLibrary& lib = engine.art();

    void SetUp() override {
        lib.add("ah/red", squareSvg("#f00"));
        lib.add("ah/green", squareSvg("#0f0"));
        lib.add("ah/blue", squareSvg("#00f"));
        lib.add("ah/wall", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'><rect width='800' "
                           "height='480' fill='#234'/></svg>");
    }
    void TearDown() override { lib.removePrefix("ah/"); }

    // A clip showing red on frame 1, green on frame 2 and, on frame 3, a child that shows blue
    // at twice its size.
    ClipPtr threeFrames() {
        auto child = makeSymbol("child");
        child->frames[0].art.push_back({"ah/blue", Transform{}, Tint{}});
        auto s = makeSymbol("three", 3);
        s->frames[0].art.push_back({"ah/red", Transform{}, Tint{}});
        s->frames[1].art.push_back({"ah/green", Transform{}, Tint{}});
        ChildPlacement p;
        p.name = "kid";
        p.symbol = child;
        p.transform = Transform{0, 0, 2, 2, 0};
        s->frames[2].children.push_back(p);
        return Clip::create(s);
    }
    uint64_t rasterised() { return backend->renderer().stats().rasterised; }
};

}  // namespace

TEST_F(ArtAhead, EveryFrameOfAClipIsMadeOnceItIsFirstDrawn) {
    auto c = threeFrames();
    engine.stage().root().addChild(c);
    backend->render();
    backend->renderer().finishAhead();
    uint64_t made = rasterised();
    EXPECT_EQ(made, 3u);  // red for the frame, green and the child's blue ahead
    c->stopAt(2);
    backend->render();
    EXPECT_EQ(backend->pixel(50, 50).g, 255);
    c->stopAt(3);
    backend->render();
    EXPECT_EQ(backend->pixel(150, 150).b, 255);
    EXPECT_EQ(rasterised(), made);  // nothing was left for these frames to make
}

TEST_F(ArtAhead, ALevelsRastersMadeAheadGoWithItsArt) {
    lib.add("ah/level/a", squareSvg("#123"));
    lib.add("ah/level/b", squareSvg("#456"));
    auto s = makeSymbol("level", 2);
    s->frames[0].art.push_back({"ah/level/a", Transform{}, Tint{}});
    s->frames[1].art.push_back({"ah/level/b", Transform{}, Tint{}});
    auto level = Clip::create(s);
    engine.stage().root().addChild(level);
    backend->render();
    engine.stage().root().removeChild(level.get());
    level.reset();
    lib.removePrefix("ah/level/");  // before the raster of b is turned into a texture
    backend->renderer().finishAhead();
    backend->render();
    EXPECT_EQ(backend->renderer().stats().cachedTextures, 1u);  // a, an orphan; b was never kept
    lib.add("ah/other", squareSvg("#789"));
    auto other = makeSymbol("other");
    other->frames[0].art.push_back({"ah/other", Transform{}, Tint{}});
    engine.stage().root().addChild(Clip::create(other));
    backend->render();
    // The frame that first shows other art does not spend its time giving the orphan back...
    EXPECT_EQ(backend->renderer().stats().cachedTextures, 2u);
    backend->render();
    EXPECT_EQ(backend->renderer().stats().cachedTextures, 1u);  // ...the next one does
}

TEST_F(ArtAhead, WhatACoverHidesIsNotMadeAhead) {
    engine.stage().root().addChild(threeFrames());
    auto wall = makeSymbol("wall");
    wall->frames[0].art.push_back({"ah/wall", Transform{}, Tint{}});
    engine.stage().root().addChild(Clip::create(wall));
    backend->render();
    backend->renderer().finishAhead();
    EXPECT_EQ(rasterised(), 1u);  // the wall alone
}

TEST(ArtRasteriserQueue, TakesFinishesAndDrops) {
    const std::string red = squareSvg("#f00"), green = squareSvg("#0f0");
    {
        ArtRasteriser none(0, size_t(1) << 20);  // no workers: whoever takes makes
        none.request(keyOf(red, 10, 20), red, 100, 100);
        EXPECT_FALSE(none.idle());
        ArtRasteriser::Made m;
        ASSERT_TRUE(none.take(keyOf(red, 10, 20), m));
        ASSERT_NE(m.surface, nullptr);
        EXPECT_EQ(m.surface->w, 10);
        EXPECT_EQ(m.surface->h, 20);
        EXPECT_TRUE(m.opaque);
        SDL_FreeSurface(m.surface);
        EXPECT_FALSE(none.take(keyOf(red, 10, 20), m));  // taken once
        EXPECT_TRUE(none.idle());
    }
    {
        ArtRasteriser two(2, 100 * 100 * 4 * 2);  // room for two rasters of 100 x 100
        two.request(keyOf(red, 100, 100), red, 100, 100);
        two.request(keyOf(green, 100, 100), green, 100, 100);
        two.request(keyOf(green, 50, 100), green, 100, 100);  // past the budget: left for later
        EXPECT_FALSE(two.requested(keyOf(green, 50, 100)));
        two.request(keyOf(green, 50, 100), green, 100, 100, true);  // a frame's need goes in
        EXPECT_TRUE(two.requested(keyOf(green, 50, 100)));
        two.drop(ArtLibrary::contentKey(green));
        two.finish();
        auto made = two.takeMade();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].key, keyOf(red, 100, 100));
        for (auto& m : made) SDL_FreeSurface(m.surface);
        two.request(keyOf(red, 100, 100), red, 100, 100);  // left unmade: freed with the rasteriser
    }
}

TEST(ArtRasteriserQueue, OnlyARequestNobodyHasBegunIsWithdrawn) {
    const std::string red = squareSvg("#f00");
    ArtRasteriser none(0, size_t(1) << 20);
    none.request(keyOf(red, 10, 10), red, 100, 100);
    none.request(keyOf(red, 20, 10), red, 100, 100);
    EXPECT_TRUE(none.withdraw(keyOf(red, 10, 10)));
    EXPECT_FALSE(none.requested(keyOf(red, 10, 10)));
    EXPECT_EQ(none.heldBytes(), size_t(20 * 10 * 4));
    EXPECT_FALSE(none.withdraw(keyOf(red, 10, 10)));  // asked for no more
    none.finish();
    EXPECT_FALSE(none.withdraw(keyOf(red, 20, 10)));  // made: left to be taken
    auto made = none.takeMade();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].key, keyOf(red, 20, 10));
    SDL_FreeSurface(made[0].surface);
}

TEST(ArtRasteriserQueue, MadeRastersAreTakenAsFarAsABudgetGoes) {
    const std::string red = squareSvg("#f00");
    ArtRasteriser r(1, size_t(1) << 20);
    for (int w : {10, 20, 30}) r.request(keyOf(red, w, 10), red, 100, 100);
    r.finish();
    auto first = r.takeMade(1);  // less than any one of them: still one
    ASSERT_EQ(first.size(), 1u);
    auto rest = r.takeMade(20 * 10 * 4 + 30 * 10 * 4);
    EXPECT_EQ(rest.size(), 2u);
    EXPECT_TRUE(r.takeMade().empty());
    for (auto* list : {&first, &rest})
        for (auto& m : *list) SDL_FreeSurface(m.surface);
}

// Whoever makes a raster that throws (memory short), a worker or the thread that takes it, the
// raster comes back as failed: nobody waits for it for ever and no thread ends the program.
TEST(ArtRasteriserQueue, ARasterThatThrowsIsMadeAsFailed) {
    const std::string red = squareSvg("#f00");
    auto throwing = [](const std::string&, double, double, int, int, bool) -> SDL_Surface* {
        throw std::bad_alloc();
    };
    for (int threads : {0, 2}) {
        std::atomic<int> told{0};
        ArtRasteriser r(threads, size_t(1) << 20, [&] { ++told; }, throwing);
        for (int w : {10, 20, 30}) r.request(keyOf(red, w, 10), red, 100, 100);
        ArtRasteriser::Made m;
        ASSERT_TRUE(r.take(keyOf(red, 10, 10), m)) << threads;
        EXPECT_EQ(m.surface, nullptr) << threads;
        r.finish();
        EXPECT_TRUE(r.idle()) << threads;
        auto made = r.takeMade();
        ASSERT_EQ(made.size(), 2u) << threads;
        for (auto& each : made) EXPECT_EQ(each.surface, nullptr) << threads;
        EXPECT_EQ(told, 3) << threads;  // each one made, failed or not, is told
        EXPECT_EQ(r.makeHere(keyOf(red, 40, 10), red, 100, 100).surface, nullptr) << threads;
    }
}

TEST_F(ArtAhead, WhatTheGameExpectsToShowSoonIsMadeWhileSomethingElseShows) {
    auto wall = makeSymbol("wall");
    wall->frames[0].art.push_back({"ah/wall", Transform{}, Tint{}});
    engine.stage().root().addChild(Clip::create(wall));
    auto expected = makeSymbol("expected", 2);
    expected->frames[0].art.push_back({"ah/red", Transform{}, Tint{}});
    expected->frames[1].art.push_back({"ah/green", Transform{}, Tint{}});
    engine.stage().expectSoon("later", expected, translation(100, 50));
    backend->render();
    backend->renderer().finishAhead();
    EXPECT_EQ(rasterised(), 3u);  // the wall, and both frames of what is expected
    // Shown where it was expected: drawn from what was made.
    auto shown = Clip::create(expected);
    shown->setPosition(100, 50);
    engine.stage().root().addChild(shown);
    backend->render();
    shown->stopAt(2);
    backend->render();
    EXPECT_EQ(rasterised(), 3u);
    EXPECT_EQ(backend->pixel(150, 100).g, 255);
    // Forgotten, it is no longer asked for once its textures are gone.
    engine.stage().expectSoon("later", nullptr);
    engine.stage().root().removeChild(shown.get());
    backend->renderer().clearCache();
    backend->render();
    backend->renderer().finishAhead();
    EXPECT_EQ(rasterised(), 4u);  // the wall alone, again
}

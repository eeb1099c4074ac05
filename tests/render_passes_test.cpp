// The renderer's passes on their own: the stamps of a glow, what covers what, and what is asked
// for ahead. Whole frames through all of them are the renderer tests.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/art/ArtLibrary.h"
#include "platform/draw/AheadRequests.h"
#include "platform/draw/ArtRasteriser.h"
#include "platform/draw/Covers.h"
#include "platform/draw/GlowStamps.h"
#include "platform/draw/TextureCache.h"
#include "support/TestArt.h"

using namespace mk;

namespace {

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

TEST(GlowStamps, RingsOfEightStampsOrNoneWhenTheGlowCannotShow) {
    struct Case {
        double alpha, blur;
        int quality;
        size_t stamps;
    } cases[] = {
        {1, 5, 4, 32}, {1, 5, 1, 8}, {1, 5, 0, 8}, {1, 5, 9, 32},  // quality is 1 to 4 rings
        {0, 5, 4, 0},                                              // no alpha
        {1, 0.2, 4, 0},                                            // under half a pixel at 800 x 480
    };
    for (const Case& c : cases) {
        GlowFilter g;
        g.alpha = c.alpha;
        g.blurX = g.blurY = c.blur;
        g.quality = c.quality;
        EXPECT_EQ(glowStamps(g, 800, 480, Tint{}).size(), c.stamps) << c.alpha << " " << c.blur << " " << c.quality;
    }
}

TEST(GlowStamps, TheOuterRingReachesTheBlurOnTheOutputInTheGlowsColour) {
    GlowFilter g;
    g.color = {255, 0, 0, 255};
    g.blurX = 10;
    g.blurY = 4;
    g.quality = 2;
    g.alpha = 0.5;
    g.strength = 2;
    Tint tint;
    tint.alpha = 0.8;
    // Output twice the stage: the blur is twice as many pixels.
    auto stamps = glowStamps(g, 1600, 960, tint);
    ASSERT_EQ(stamps.size(), 16u);
    double widest = 0, tallest = 0;
    for (const GlowStamp& s : stamps) {
        widest = std::max(widest, std::fabs(s.offset.tx));
        tallest = std::max(tallest, std::fabs(s.offset.ty));
        EXPECT_TRUE(s.paint.silhouette);
        EXPECT_EQ(s.paint.color, g.color);
        EXPECT_LT(s.tint.alpha, tint.alpha);  // many overlap near the shape
        // Only shifted: the clip keeps its size and turn.
        EXPECT_EQ(s.offset.a, 1);
        EXPECT_EQ(s.offset.d, 1);
    }
    EXPECT_NEAR(widest, 20, 1e-9);  // the even ring lies on the axes
    EXPECT_NEAR(tallest, 8, 1e-9);
}

TEST(Covers, APictureHidesThePartOfAnotherItOverlaps) {
    const SDL_Rect r{10, 10, 20, 20};
    auto parts = partsAround(r, {15, 15, 5, 5});
    const SDL_Rect expected[] = {{10, 10, 20, 5}, {10, 20, 20, 10}, {10, 15, 5, 5}, {20, 15, 10, 5}};
    int64_t area = 0;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(parts[i] == expected[i]) << i;
        area += int64_t(parts[i].w) * parts[i].h;
    }
    EXPECT_EQ(area, 20 * 20 - 5 * 5);
    // Over its left edge and beyond: nothing is left on the left.
    parts = partsAround(r, {0, 12, 15, 4});
    EXPECT_EQ(parts[2].w, 0);
    EXPECT_TRUE(parts[3] == (SDL_Rect{15, 12, 15, 4}));
}

TEST(Covers, OnlyAPictureDrawnAboveHidesAndTheOneHidingMostIsTaken) {
    Occluders o;
    o.add(0, {0, 0, 100, 100});  // drawn first: under everything else
    o.add(3, {0, 0, 10, 10});
    o.add(5, {0, 0, 30, 30});
    const SDL_Rect bounds{0, 0, 40, 40};
    Occluders::Hider h = o.above(2, bounds);
    ASSERT_NE(h.rect, nullptr);
    EXPECT_EQ(h.rect->w, 30);
    EXPECT_EQ(h.pixels, 900);
    EXPECT_EQ(o.above(5, bounds).rect, nullptr);
    EXPECT_EQ(o.above(2, {200, 200, 5, 5}).rect, nullptr);
}

TEST(Covers, OnlyAnUprightUntintedPictureOverTheWholeOutputMayCoverIt) {
    ArtPicture art;
    auto quad = [&](Matrix m, int w, int h) {
        FrameQuad q;
        q.art = &art;
        q.m = m;
        q.key = {1, TextureKey::Art, w, h};
        return q;
    };
    EXPECT_TRUE(placedOverTheOutput(quad({1, 0, 0, 1, 0, 0}, 800, 480), 800, 480));
    EXPECT_TRUE(placedOverTheOutput(quad({1, 0, 0, 1, -5, -5}, 810, 490), 800, 480));
    EXPECT_FALSE(placedOverTheOutput(quad({1, 0, 0, 1, 1, 0}, 800, 480), 800, 480));  // a column left bare
    EXPECT_FALSE(placedOverTheOutput(quad({1, 0, 0, 1, 0, 0}, 800, 479), 800, 480));
    EXPECT_FALSE(placedOverTheOutput(quad({0, 1, -1, 0, 800, 0}, 800, 800), 800, 480));  // turned
    FrameQuad tinted = quad({1, 0, 0, 1, 0, 0}, 800, 480);
    tinted.tint.alpha = 0.5;
    EXPECT_FALSE(placedOverTheOutput(tinted, 800, 480));
    FrameQuad glow = quad({1, 0, 0, 1, 0, 0}, 800, 480);
    glow.paint.silhouette = true;
    EXPECT_FALSE(placedOverTheOutput(glow, 800, 480));
    FrameQuad text = quad({1, 0, 0, 1, 0, 0}, 800, 480);
    text.art = nullptr;
    EXPECT_FALSE(placedOverTheOutput(text, 800, 480));
}

TEST(AheadRequests, EachPictureOfATimelineIsAskedForOnceAtEachScale) {
    ArtLibrary lib;
    lib.add("ar/red", mk::test::squareSvg("#f00"));
    lib.add("ar/green", mk::test::squareSvg("#0f0"));
    auto s = makeSymbol("two", 2);
    s->frames[0].art.push_back({"ar/red", Transform{}, Tint{}});
    s->frames[1].art.push_back({"ar/red", Transform{0, 0, 3, 3, 0}, Tint{}});  // one size a picture
    s->frames[1].art.push_back({"ar/green", Transform{}, Tint{}});
    auto key = [&](const char* id, int px) { return TextureKey{lib.find(id)->content, TextureKey::Art, px, px}; };
    TextureCache cache;
    ArtRasteriser workers(0, size_t(1) << 20);
    AheadRequests ahead(lib, cache, workers);
    // What a frame showed, asked for tier after tier as an idle loop would.
    auto ask = [](AheadRequests& requests, const SymbolPtr& symbol, const Matrix& m) {
        requests.frameDrawn({{symbol, 0, m}});
        while (requests.nextTier()) {
        }
    };
    ask(ahead, s, Matrix{});
    EXPECT_TRUE(workers.requested(key("ar/red", 100)));
    EXPECT_FALSE(workers.requested(key("ar/red", 300)));
    EXPECT_TRUE(workers.requested(key("ar/green", 100)));
    workers.finish();
    for (auto& m : workers.takeMade()) SDL_FreeSurface(m.surface);
    ask(ahead, s, Matrix{});  // asked already at this scale
    EXPECT_FALSE(workers.requested(key("ar/red", 100)));
    ask(ahead, s, Matrix{2, 0, 0, 2, 0, 0});  // another scale
    EXPECT_TRUE(workers.requested(key("ar/red", 200)));
    ahead.forget();
    ask(ahead, s, Matrix{});
    EXPECT_TRUE(workers.requested(key("ar/red", 100)));
    // Past what the cache can keep beside what it holds, nothing more is asked for.
    TextureCache small(100 * 100 * 4);
    ArtRasteriser others(0, size_t(1) << 20);
    AheadRequests tight(lib, small, others);
    ask(tight, s, Matrix{});
    EXPECT_EQ(others.heldBytes(), size_t(100 * 100 * 4));
}

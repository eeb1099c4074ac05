// A renderer asked for first shows in bands rasterises a large picture that has no raster yet
// at once in bands, once: that raster is the picture's own, and nothing is made for it again
// while it shows. A small picture, and every picture of a renderer not asked, is made whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "platform/backends/HeadlessBackend.h"
#include "support/TestArt.h"

using namespace mk;
using mk::test::squareSvg;

namespace {

// The whole stage in stripes one unit wide: an edge in every other pixel or so, where a band's
// rounding may show.
std::string stripesSvg() {
    std::string s = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'><rect width='800' height='480' "
                    "fill='#fff'/>";
    for (int x = 0; x < 800; x += 2) s += "<rect x='" + std::to_string(x) + "' width='1' height='480' fill='#000'/>";
    return s + "</svg>";
}

struct BandedFirstShow : ::testing::Test {
    Engine engine{Services{}};
    // 1920 x 1080: the stage's picture is about 2 Mpx, a 100-unit square about 54 000 px.
    std::unique_ptr<HeadlessBackend> backend = HeadlessBackend::create(engine, 1920, 1080);
    std::unique_ptr<HeadlessBackend> exact = HeadlessBackend::create(engine, 1920, 1080);
    ArtLibrary& lib = engine.art();

    void SetUp() override {
        ASSERT_TRUE(backend && exact);
        backend->renderer().setBandedFirstShows(true);
        lib.add("pv/stripes", stripesSvg());
        lib.add("pv/small", squareSvg("#0f0"));
    }
    void TearDown() override { lib.removePrefix("pv/"); }

    void show(const char* art) {
        auto s = makeSymbol(art);
        s->frames[0].art.push_back({art, Transform{}, Tint{}});
        engine.stage().root().addChild(Clip::create(s));
    }
    // Pixels of the banded drawing that differ from the exact one, on one row; `by` the
    // most any channel differs.
    int differing(int y, int* by = nullptr) {
        exact->render();
        int n = 0;
        for (int x = 0; x < 1920; ++x) {
            Rgba a = backend->pixel(x, y), b = exact->pixel(x, y);
            n += !(a == b);
            if (by)
                *by = std::max({*by, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        return n;
    }
    const Renderer::Stats stats() { return backend->renderer().stats(); }
};

}  // namespace

TEST_F(BandedFirstShow, ALargeNewPictureIsRasterisedOnceAndKeepsItsPixels) {
    show("pv/stripes");
    backend->render();
    EXPECT_EQ(stats().madeInBands, 1u);
    const uint64_t made = stats().rasterised;
    // The same picture as one made whole but for rounding on a few edges.
    int by = 0;
    EXPECT_LT(differing(540, &by) + differing(1, &by), 1920 / 4);
    EXPECT_LE(by, 128);
    std::vector<Rgba> first;
    for (int x = 0; x < 1920; ++x) first.push_back(backend->pixel(x, 540));
    // No worker makes it again, so no later frame shows it any other way.
    backend->renderer().finishAhead();
    backend->render();
    EXPECT_EQ(stats().rasterised, made);
    for (int x = 0; x < 1920; ++x) ASSERT_EQ(backend->pixel(x, 540), first[size_t(x)]) << x;
}

// One picture placed twice with a slow first show between the two: while the middle one is
// made, the first placement's raster may be finished by a worker, and the second placement then
// finds it. Whatever a frame has taken for the first placement must still be there when that
// placement is drawn.
TEST_F(BandedFirstShow, APicturePlacedTwiceShowsBothTimesInEveryFrame) {
    // 400 x 300 units: about 650 000 px at 1920 x 1080, a first show in bands.
    lib.add("pv/plain", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 400 300'><rect width='400' "
                        "height='300' fill='#f00'/></svg>");
    std::string busy = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 400 300'>";
    for (int i = 0; i < 900; ++i)
        busy += "<circle cx='" + std::to_string(i * 37 % 400) + "' cy='" + std::to_string(i * 53 % 300) +
                "' r='40' fill='#00f' fill-opacity='0.5'/>";
    lib.add("pv/busy", busy + "</svg>");
    auto place = [&](const char* art, double x, double y) {
        auto s = makeSymbol(art);
        s->frames[0].art.push_back({art, Transform{}, Tint{}});
        auto c = Clip::create(s);
        c->setPosition(x, y);
        engine.stage().root().addChild(c);
    };
    place("pv/plain", 0, 0);
    place("pv/busy", 400, 0);
    place("pv/plain", 400, 180);
    const Rgba red{255, 0, 0, 255};
    for (int round = 0; round < 10; ++round) {
        backend->renderer().clearCache();  // every round a first show again
        backend->render();
        EXPECT_EQ(backend->pixel(240, 225), red) << "the first placement, round " << round;
        EXPECT_EQ(backend->pixel(1680, 1000), red) << "the second placement, round " << round;
        backend->renderer().finishAhead();
    }
}

TEST_F(BandedFirstShow, ASmallPictureOrALongTextIsDrawnExactAtOnce) {
    // Long SVG text would cost each band as much to read as the whole picture.
    lib.add("pv/long", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'><!--" + std::string(70'000, 'x') +
                           "--><rect width='800' height='480' fill='#0f0'/></svg>");
    for (const char* art : {"pv/small", "pv/long"}) {
        show(art);
        backend->render();
        EXPECT_EQ(stats().madeInBands, 0u) << art;
        EXPECT_EQ(differing(100), 0) << art;
        engine.stage().root().removeChildAt(0);
    }
}

TEST_F(BandedFirstShow, ADroppedCacheMakesTheFirstShowInBandsAgain) {
    show("pv/stripes");
    backend->render();
    backend->renderer().clearCache();  // the GPU lost its textures
    backend->render();
    EXPECT_EQ(stats().madeInBands, 2u);
    std::vector<Rgba> before;
    for (int x = 0; x < 1920; ++x) before.push_back(backend->pixel(x, 540));
    backend->renderer().finishAhead();
    backend->render();
    for (int x = 0; x < 1920; ++x) ASSERT_EQ(backend->pixel(x, 540), before[size_t(x)]) << x;
}

TEST_F(BandedFirstShow, APictureShrinkingOnItsFirstShowIsRasterisedOnceWhileItPlays) {
    auto s = makeSymbol("shrink", 8);
    for (int i = 0; i < 8; ++i)
        s->frames[i].art.push_back({"pv/stripes", Transform{0, 0, 1.0 - 0.02 * i, 1.0 - 0.02 * i, 0}, Tint{}});
    auto c = Clip::create(s);
    engine.stage().root().addChild(c);
    c->play();
    // Every frame asks for another size while it plays: each is drawn from the one raster.
    for (int i = 0; i < 6; ++i) {
        backend->render();
        engine.stage().advanceTimelines();
    }
    EXPECT_EQ(stats().madeInBands, 1u);
    EXPECT_EQ(stats().rasterised, 1u);
    c->stopAt(8);
    backend->render();
    EXPECT_EQ(stats().rasterised, 2u);  // at rest, at its own size
}

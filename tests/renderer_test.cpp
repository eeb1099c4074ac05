// What the renderer draws, read back from the headless backend's surface pixel by pixel.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <unistd.h>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "platform/backends/HeadlessBackend.h"
#include "platform/draw/RenderMath.h"

using namespace mk;

namespace {

std::string rectSvg(int w, int h, const char* fill) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "'><rect x='0' y='0' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' fill='" + fill + "'/></svg>";
}

struct Art {
    explicit Art(ArtLibrary& lib) {
        lib.add("rt/red", rectSvg(100, 50, "#ff0000"));
        lib.add("rt/white", rectSvg(100, 100, "#ffffff"));
        lib.add("rt/green", rectSvg(100, 100, "#00ff00"));
        lib.add("rt/blue", rectSvg(100, 100, "#0000ff"));
    }
};

// A one-frame symbol drawing one picture at its origin.
SymbolPtr artSymbol(const std::string& art, Tint tint = {}) {
    auto s = makeSymbol(art);
    s->frames[0].art.push_back({art, Transform{}, tint});
    return s;
}

struct RendererTest : ::testing::Test {
    Engine engine{Services{}};
    Art art{engine.art()};
    std::unique_ptr<HeadlessBackend> backend = HeadlessBackend::create(engine, 800, 480);

    ClipPtr addArt(const std::string& id, double x, double y, Clip* parent = nullptr) {
        auto c = Clip::create(artSymbol(id));
        c->setPosition(x, y);
        (parent ? *parent : engine.stage().root()).addChild(c);
        return c;
    }
    Rgba at(int x, int y) { return backend->pixel(x, y); }
    // A yellow text field of a 300 x 60 box at (100, 100), size 40.
    ClipPtr addText(const std::string& text, TextAlign align) {
        auto s = makeSymbol("txt");
        s->text = TextStyle{40, {255, 255, 0, 255}, align, true, 300, 60};
        auto t = Clip::create(s);
        t->setText(text);
        t->setPosition(100, 100);
        engine.stage().root().addChild(t);
        return t;
    }
};

::testing::AssertionResult near(Rgba got, Rgba want, int tolerance = 3) {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << ")";
}

const Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

}  // namespace

TEST(RenderMath, RotatedAndMirroredQuadsLandWhereTheMatrixPutsThePicture) {
    // A picture's far corner must land where the matrix maps it, through SDL's model of a
    // rectangle rotated (and mirrored) about its centre.
    Matrix cases[] = {Transform{10, 20, 2, 3, 0}.matrix(), Transform{10, 20, 1, 1, 90}.matrix(),
                      Transform{10, 20, 1.5, -1, 30}.matrix(), Transform{0, 0, -1, 1, 0}.matrix()};
    for (const Matrix& m : cases) {
        QuadPlacement q = placeQuad(m, 40, 10);
        double r = q.angleDeg * M_PI / 180;
        // SDL: texel (u, v) of the w x h rect, mirrored vertically when asked, rotated about the centre.
        double u = 40 * q.w / 40 - q.w / 2, v = (q.flipV ? 0 : 10) * q.h / 10 - q.h / 2;
        Point sdl{q.x + q.w / 2 + u * std::cos(r) - v * std::sin(r), q.y + q.h / 2 + u * std::sin(r) + v * std::cos(r)};
        Point want = m.apply({40, 10});
        EXPECT_NEAR(sdl.x, want.x, 1e-9);
        EXPECT_NEAR(sdl.y, want.y, 1e-9);
    }
}

TEST_F(RendererTest, StageIsStretchedToTheOutputWithoutKeepingItsAspect) {
    auto wide = HeadlessBackend::create(engine, 1600, 480);  // x doubled, y as is
    ASSERT_TRUE(wide);
    addArt("rt/red", 100, 100);  // stage rect 100..200 x 100..150
    wide->render();
    EXPECT_TRUE(near(wide->pixel(205, 125), kRed));
    EXPECT_TRUE(near(wide->pixel(395, 125), kRed));
    EXPECT_TRUE(near(wide->pixel(195, 125), kBlack));
    EXPECT_TRUE(near(wide->pixel(405, 125), kBlack));
    EXPECT_TRUE(near(wide->pixel(300, 95), kBlack));
    EXPECT_TRUE(near(wide->pixel(300, 145), kRed));
    EXPECT_TRUE(near(wide->pixel(300, 155), kBlack));
}

TEST_F(RendererTest, TintsMultiplyDownTheTree) {
    struct Case {
        Tint parent, child;
        Rgba want;
    } cases[] = {
        {{}, {0.5, 1, 1, 1}, {128, 128, 128, 255}},          // half alpha over black
        {{}, {1, 1, 0, 1}, {255, 0, 255, 255}},              // green taken out
        {{0.5, 1, 1, 1}, {0.5, 1, 1, 1}, {64, 64, 64, 255}},  // alphas compound
        {{1, 0.5, 1, 1}, {1, 1, 1, 0}, {128, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        while (engine.stage().root().numChildren()) engine.stage().root().removeChildAt(0);
        auto parent = Clip::create(makeSymbol("p"));
        parent->tint = c.parent;
        engine.stage().root().addChild(parent);
        addArt("rt/white", 10, 10, parent.get())->tint = c.child;
        backend->render();
        EXPECT_TRUE(near(at(60, 60), c.want, 4));
    }
}

TEST_F(RendererTest, OwnArtFirstThenChildrenInOrder) {
    auto parent = addArt("rt/red", 0, 0);  // 100 x 50 at the origin, under its children
    addArt("rt/green", 50, 0, parent.get());
    addArt("rt/blue", 80, 0, parent.get());
    backend->render();
    EXPECT_TRUE(near(at(25, 25), kRed));
    EXPECT_TRUE(near(at(65, 25), kGreen));
    EXPECT_TRUE(near(at(95, 25), kBlue));  // green and blue overlap: the later child is on top
}

TEST_F(RendererTest, InvisibleClipsAndTheirChildrenAreNotDrawn) {
    auto hidden = addArt("rt/red", 0, 0);
    addArt("rt/blue", 200, 0, hidden.get());
    hidden->visible = false;
    auto shown = addArt("rt/green", 0, 200);
    auto hiddenChild = addArt("rt/red", 0, 0, shown.get());
    hiddenChild->visible = false;
    backend->render();
    EXPECT_TRUE(near(at(25, 25), kBlack));
    EXPECT_TRUE(near(at(225, 25), kBlack));
    EXPECT_TRUE(near(at(25, 225), kGreen));
}

TEST_F(RendererTest, RotationTurnsAPartAboutItsOrigin) {
    auto c = addArt("rt/red", 400, 100);
    c->transform.rotation = 90;  // the 100 x 50 rect now spans x 350..400, y 100..200
    backend->render();
    EXPECT_TRUE(near(at(375, 150), kRed));
    EXPECT_TRUE(near(at(375, 195), kRed));
    EXPECT_TRUE(near(at(425, 125), kBlack));
    EXPECT_TRUE(near(at(375, 90), kBlack));
}

TEST_F(RendererTest, ArtPartsCarryTheirOwnTransformAndTint) {
    auto s = makeSymbol("parts");
    s->frames[0].art.push_back({"rt/white", Transform{0, 0, 0.5, 0.5, 0}, Tint{1, 1, 0, 0}});
    s->frames[0].art.push_back({"rt/white", Transform{100, 0, 1, 1, 0}, Tint{1, 0, 0, 1}});
    engine.stage().root().addChild(Clip::create(s));
    backend->render();
    EXPECT_TRUE(near(at(25, 25), kRed));
    EXPECT_TRUE(near(at(75, 25), kBlack));  // half scale: ends at 50
    EXPECT_TRUE(near(at(150, 80), kBlue));
}

TEST_F(RendererTest, UnknownArtAndBadSvgDrawNothingAndDoNotStopTheFrame) {
    engine.art().add("rt/broken", "<svg viewBox='0 0 10 10'><path d='M 0 0 L");
    addArt("rt/missing", 0, 0);
    addArt("rt/broken", 0, 0);
    addArt("rt/green", 200, 0);
    backend->render();
    backend->render();
    EXPECT_TRUE(near(at(225, 25), kGreen));
}

// A package's transforms may hold any double; the sanitizer run sees that none of them is
// converted to a pixel out of range.
TEST_F(RendererTest, AbsurdTransformsDoNotStopTheFrame) {
    struct Placed {
        double x, scale;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (Placed p : {Placed{-1e300, 1e301}, Placed{-1e300, inf}, Placed{std::nan(""), 1}, Placed{0, std::nan("")},
                     Placed{1e300, -1e300}}) {
        ClipPtr c = addArt("rt/white", p.x, p.x);
        c->transform.scaleX = c->transform.scaleY = p.scale;
    }
    addArt("rt/green", 200, 0);
    backend->render();
    EXPECT_TRUE(near(at(225, 25), kGreen));
}

TEST_F(RendererTest, TextFieldDrawsItsTextInsideItsBox) {
    addText("100%", TextAlign::Center);
    backend->render();
    int lit = 0, outside = 0;
    for (int y = 80; y < 180; ++y)
        for (int x = 80; x < 420; ++x) {
            Rgba p = at(x, y);
            if (p.r > 128 && p.g > 128) (x >= 100 && x < 400 && y >= 100 && y < 160 ? lit : outside)++;
        }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(outside, 0);
    // Centred: as much ink left of the box's middle as right of it, roughly.
    int left = 0, right = 0;
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 400; ++x)
            if (at(x, y).r > 128) (x < 250 ? left : right)++;
    EXPECT_NEAR(double(left) / (left + right), 0.5, 0.1);
}

// Text whose layout or raster would cost seconds or gigabytes is not drawn, and the frame goes on.
TEST_F(RendererTest, TextBeyondTheLimitsIsNotDrawn) {
    std::string manyLines;
    for (int i = 0; i < 2000; ++i) manyLines += "Wy\n";  // 6 000 bytes
    const std::string wide(1000, 'W');  // one line far wider than a texture
    for (const std::string* text : std::initializer_list<const std::string*>{&manyLines, &wide}) {
        ClipPtr t = addText(*text, TextAlign::Left);
        addArt("rt/red", 500, 300);
        backend->render();
        int lit = 0;
        for (int y = 100; y < 160; ++y)
            for (int x = 100; x < 400; ++x)
                if (at(x, y).r > 128 && at(x, y).g > 128) ++lit;
        EXPECT_EQ(lit, 0) << text->size() << " bytes";
        EXPECT_TRUE(near(at(550, 320), kRed));
        engine.stage().root().removeChild(t.get());
    }
}

TEST_F(RendererTest, OuterGlowAddsItsColourAroundTheShape) {
    auto c = addArt("rt/blue", 100, 100);  // 100..200 square
    c->glow = GlowFilter{};                 // white, blur 5 x 5, strength 4, quality 4
    backend->render();
    EXPECT_TRUE(near(at(150, 150), kBlue));
    Rgba rim = at(150, 97);
    EXPECT_GT(rim.r, 100);  // just outside the top edge
    EXPECT_EQ(rim.r, rim.g);
    EXPECT_TRUE(near(at(150, 90), kBlack, 8));  // beyond the blur radius

    GlowFilter alone;
    alone.knockout = true;  // the glow alone
    c->glow = alone;
    backend->render();
    EXPECT_TRUE(near(at(150, 150), kWhite, 40));
}

TEST_F(RendererTest, PicturesAreRasterisedOncePerPixelSizeAndAgainWhenReplaced) {
    auto c = addArt("rt/green", 0, 0);
    backend->render();
    uint64_t first = backend->renderer().stats().rasterised;
    backend->render();
    c->transform.scaleX = c->transform.scaleY = 1.004;  // 100.4 px: still 100 whole pixels
    backend->render();
    EXPECT_EQ(backend->renderer().stats().rasterised, first);
    c->transform.scaleX = c->transform.scaleY = 1.02;  // 102 px: a raster of its own
    backend->render();
    EXPECT_EQ(backend->renderer().stats().rasterised, first + 1);
    c->transform.scaleX = c->transform.scaleY = 1;  // back: the first raster again
    backend->render();
    EXPECT_EQ(backend->renderer().stats().rasterised, first + 1);

    engine.art().add("rt/green", rectSvg(100, 100, "#ff0000"));  // new content
    backend->render();
    EXPECT_TRUE(near(at(50, 50), kRed));
    engine.art().add("rt/green", rectSvg(100, 100, "#00ff00"));
}

TEST_F(RendererTest, CacheStaysWithinItsBudget) {
    backend->renderer().setCacheBudgetBytes(200 * 200 * 4);
    auto c = addArt("rt/white", 0, 0);
    for (double s = 0.5; s < 4; s *= 1.3) {
        c->transform.scaleX = c->transform.scaleY = s;
        backend->render();
    }
    EXPECT_LE(backend->renderer().stats().cachedTextures, 2u);
    EXPECT_TRUE(near(at(10, 10), kWhite));
}

// A package may place one picture at hundreds of scales in one view: the frame stops making
// rasters past twice the budget and draws the rest from the sizes it has.
TEST_F(RendererTest, OneFrameOfManySizesStopsRasterisingPastTwiceTheBudget) {
    const size_t budget = 200 * 200 * 4;
    backend->renderer().setCacheBudgetBytes(budget);
    for (int i = 0; i < 40; ++i) {
        auto c = addArt("rt/white", 0, 0);
        c->transform.scaleX = c->transform.scaleY = 1 + 0.05 * i;  // 100 to 295 px, each its own size
    }
    const uint64_t before = backend->renderer().stats().rasterised;
    backend->render();
    // Each raster is at least 100 x 100 pixels: twice the budget holds eight, and one more
    // crosses it.
    EXPECT_LE(backend->renderer().stats().rasterised - before, 9u);
    EXPECT_TRUE(near(at(290, 290), kWhite)) << "the largest is drawn from a smaller raster";
}

TEST_F(RendererTest, SavedPngHoldsTheRenderedFrame) {
    addArt("rt/red", 0, 0);
    backend->render();
    auto path = std::filesystem::temp_directory_path() / ("renderer_test_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(backend->savePng(path.string()));
    SDL_Surface* s = IMG_Load(path.string().c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 480);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
    EXPECT_FALSE(backend->savePng("/nonexistent-dir/x.png"));
}

namespace {
// Stripes two units wide, red and blue in turn, across a picture of w x h units.
std::string stripesSvg(int w, int h) {
    std::string s = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(w) + " " +
                    std::to_string(h) + "'>";
    for (int x = 0; x < w; x += 2)
        s += "<rect x='" + std::to_string(x) + "' y='0' width='2' height='" + std::to_string(h) + "' fill='" +
             (x % 4 ? "#0000ff" : "#ff0000") + "'/>";
    return s + "</svg>";
}

// Counts the pixels of a rectangle that are pure red and pure blue; anything else is a blend,
// which a picture copied 1 : 1 from a raster of its own size never shows inside.
std::pair<int, int> pureStripes(HeadlessBackend& b, int x0, int y0, int w, int h) {
    int red = 0, blue = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Rgba p = b.pixel(x, y);
            red += p.r == 255 && p.g == 0 && p.b == 0;
            blue += p.r == 0 && p.g == 0 && p.b == 255;
        }
    return {red, blue};
}
}  // namespace

TEST_F(RendererTest, AStretchedStageIsDrawnFromRastersOfTheStretchedSize) {
    engine.art().add("rt/stripes", stripesSvg(40, 20));
    auto c = addArt("rt/stripes", 10, 10);
    struct Case {
        int w, h;  // output size: the stage stretched 2 x 1.5, then 1.6 x 1.6
    } cases[] = {{1600, 720}, {1280, 768}};
    for (const Case& k : cases) {
        auto out = HeadlessBackend::create(engine, k.w, k.h);
        ASSERT_TRUE(out);
        out->render();
        double sx = k.w / 800.0, sy = k.h / 480.0;
        int x0 = int(10 * sx), y0 = int(10 * sy), w = int(40 * sx), h = int(20 * sy);
        auto [red, blue] = pureStripes(*out, x0, y0, w, h);
        // Stripes 2 units wide land on whole pixels at 2 x; at 1.6 x a stripe edge may split a
        // pixel, but never more than one column per edge.
        int blendsAllowed = k.w == 1600 ? 0 : 20 * h;
        EXPECT_GE(red + blue, w * h - blendsAllowed) << k.w << " x " << k.h;
        EXPECT_NEAR(red, blue, 2 * h) << k.w << " x " << k.h;
        EXPECT_TRUE(near(out->pixel(x0 - 1, y0 + 2), kBlack)) << k.w;
        EXPECT_TRUE(near(out->pixel(x0 + w + 1, y0 + 2), kBlack)) << k.w;
        EXPECT_TRUE(near(out->pixel(x0 + 2, y0 + h + 1), kBlack)) << k.w;
    }
    c->visible = false;
}

TEST_F(RendererTest, AScaleTweenDrawsFromTheRasterAtHandUntilItRests) {
    auto c = addArt("rt/white", 100, 100);
    backend->render();
    uint64_t before = backend->renderer().stats().rasterised;
    engine.scheduler().tween(c, 0.5, TweenTargets{{}, {}, 2.0, 2.0});
    for (int i = 0; i < 10; ++i) {
        engine.tick(40);
        backend->render();
    }
    EXPECT_EQ(backend->renderer().stats().rasterised, before);  // every in-between size from the one raster
    EXPECT_TRUE(near(at(150, 150), kWhite));
    engine.tick(200);  // the tween is over: its last size is drawn from a raster of its own
    ASSERT_TRUE(engine.scheduler().idle());
    backend->render();
    EXPECT_EQ(backend->renderer().stats().rasterised, before + 1);
    EXPECT_TRUE(near(at(295, 295), kWhite));
    EXPECT_TRUE(near(at(305, 305), kBlack));
}

TEST_F(RendererTest, TextIsWidenedWithTheStage) {
    addText("8888", TextAlign::Left);
    auto inkWidth = [](HeadlessBackend& b) {
        int lo = b.width(), hi = -1;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (b.pixel(x, y).r > 128) lo = std::min(lo, x), hi = std::max(hi, x);
        return hi - lo + 1;
    };
    backend->render();
    auto wide = HeadlessBackend::create(engine, 1600, 480);
    ASSERT_TRUE(wide);
    wide->render();
    EXPECT_NEAR(double(inkWidth(*wide)) / inkWidth(*backend), 2.0, 0.06);
}

namespace {
std::string fullStageSvg(const char* fill) {
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'><rect width='800' "
                       "height='480' fill='") +
           fill + "'/></svg>";
}
}  // namespace

TEST_F(RendererTest, WhatAnOpaqueFullStagePictureCoversIsNeitherDrawnNorRasterised) {
    engine.art().add("rt/wall", fullStageSvg("#204060"));
    auto list = Clip::create(makeSymbol("list"));  // the level list, under the hosted level
    engine.stage().root().addChild(list);
    for (int i = 0; i < 5; ++i) addArt(i % 2 ? "rt/red" : "rt/green", i * 120, 50, list.get());
    addArt("rt/wall", 0, 0);
    addArt("rt/blue", 300, 300);
    backend->render();
    EXPECT_EQ(backend->renderer().stats().coveredLastFrame, 5u);
    EXPECT_EQ(backend->renderer().stats().quadsLastFrame, 2u);
    EXPECT_EQ(backend->renderer().stats().rasterised, 2u);
    EXPECT_TRUE(near(at(150, 75), {0x20, 0x40, 0x60, 255}));
    EXPECT_TRUE(near(at(350, 350), kBlue));
}

TEST_F(RendererTest, OnlyAnUntouchedOpaqueCoverHidesWhatIsUnderIt) {
    engine.art().add("rt/wall", fullStageSvg("#204060"));
    engine.art().add("rt/wall_with_hole", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'>"
                                                    "<path fill-rule='evenodd' fill='#204060' d='M0 0H800V480H0Z "
                                                    "M100 40H180V80H100Z'/></svg>");
    engine.art().add("rt/wall_see_through", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'>"
                                                      "<rect width='800' height='480' fill='#204060' fill-opacity='0.5'/></svg>");
    struct Case {
        const char* name;
        const char* art;
        Transform transform;
        Tint tint;
    } cases[] = {
        {"half alpha", "rt/wall", {}, {0.5, 1, 1, 1}},
        {"colour tint", "rt/wall", {}, {1, 1, 0.5, 1}},
        {"turned about its middle", "rt/wall", {800, 480, 1, 1, 180}, {}},
        {"one unit short", "rt/wall", {1, 0, 1, 1, 0}, {}},
        {"mirrored", "rt/wall", {800, 0, -1, 1, 0}, {}},
        {"a transparent hole", "rt/wall_with_hole", {}, {}},
        {"see-through paint", "rt/wall_see_through", {}, {}},
    };
    for (const Case& c : cases) {
        while (engine.stage().root().numChildren()) engine.stage().root().removeChildAt(0);
        addArt("rt/red", 100, 40);
        auto cover = addArt(c.art, 0, 0);
        cover->transform = c.transform;
        cover->tint = c.tint;
        backend->render();
        EXPECT_EQ(backend->renderer().stats().coveredLastFrame, 0u) << c.name;
    }
    // The hole shows the red picture under it.
    EXPECT_EQ(cases[5].art, std::string("rt/wall_with_hole"));
    while (engine.stage().root().numChildren()) engine.stage().root().removeChildAt(0);
    addArt("rt/red", 100, 40);
    addArt("rt/wall_with_hole", 0, 0);
    backend->render();
    EXPECT_TRUE(near(at(140, 60), kRed));
}

TEST_F(RendererTest, AnOpaquePictureHidesWhatItContainsAndClipsWhatItOverlaps) {
    auto under = addArt("rt/red", 120, 120);  // at half size 50 x 25: wholly inside the white square
    under->transform.scaleX = under->transform.scaleY = 0.5;
    auto beside = addArt("rt/green", 150, 60);  // 100 x 100, its lower left part under it
    auto square = addArt("rt/white", 100, 100);
    backend->render();
    EXPECT_EQ(backend->renderer().stats().hiddenLastFrame, 1u);
    EXPECT_EQ(backend->renderer().stats().quadsLastFrame, 2u);
    EXPECT_TRUE(near(at(150, 140), kWhite));
    EXPECT_TRUE(near(at(175, 80), kGreen));   // above the square
    EXPECT_TRUE(near(at(225, 150), kGreen));  // right of it
    EXPECT_TRUE(near(at(180, 150), kWhite));
    EXPECT_TRUE(near(at(240, 159), kGreen));

    // Seen through, tinted or turned, the square hides nothing.
    for (auto change : std::vector<std::function<void()>>{
             [&] { square->tint = {0.5, 1, 1, 1}; }, [&] { square->tint = {1, 0.5, 1, 1}; },
             [&] { square->transform.rotation = 1; }}) {
        square->tint = {};
        square->transform = Transform{100, 100, 1, 1, 0};
        change();
        backend->render();
        EXPECT_EQ(backend->renderer().stats().hiddenLastFrame, 0u);
        EXPECT_EQ(backend->renderer().stats().quadsLastFrame, 3u);
    }
    under->visible = beside->visible = false;
}

// A picture rasterised in bands on several threads: the same picture as the raster made whole
// (up to rounding on the edges of shapes), whatever the number of threads, wherever the view
// box starts; an unreadable picture is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/art/ArtRaster.h"
#include "platform/draw/BandRaster.h"

using namespace mk;

namespace {

struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
    uint32_t at(int x, int y) const { return argb[size_t(y) * w + x]; }
};

Pixels whole(const std::string& svg, double vw, double vh, int w, int h) {
    Pixels p{w, h, std::vector<uint32_t>(size_t(w) * h)};
    SDL_Surface* s = rasteriseArt(svg, vw, vh, w, h);
    EXPECT_NE(s, nullptr);
    if (s) {
        SDL_ConvertPixels(w, h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, p.argb.data(), w * 4);
        SDL_FreeSurface(s);
    }
    return p;
}

Pixels banded(const std::string& svg, double vw, double vh, int w, int h, int threads, bool* ok = nullptr,
              bool* opaque = nullptr) {
    Pixels p{w, h, std::vector<uint32_t>(size_t(w) * h)};
    bool o = false;
    bool drawn = rasteriseArtInBands(svg, vw, vh, w, h, false, threads, {p.argb.data(), w * 4}, o);
    if (ok) *ok = drawn;
    if (opaque) *opaque = o;
    return p;
}

// The largest difference of any channel, and how many pixels differ at all.
std::pair<int, int> compare(const Pixels& a, const Pixels& b) {
    int worst = 0, differing = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        if (a.argb[i] == b.argb[i]) continue;
        ++differing;
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((a.argb[i] >> shift) & 255) - int((b.argb[i] >> shift) & 255)));
    }
    return {worst, differing};
}

// Stripes across the bands' edges, a gradient down the picture and a circle, in a view box that
// does not start at the origin.
const std::string kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='100 50 300 200'>"
    "<defs><linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' y1='50' x2='0' y2='250'>"
    "<stop offset='0' stop-color='#102030'/><stop offset='1' stop-color='#d0e0f0'/></linearGradient></defs>"
    "<rect x='100' y='50' width='300' height='200' fill='url(#g)'/>"
    "<rect x='120' y='60' width='40' height='7' fill='#c33'/><rect x='120' y='93' width='40' height='9' fill='#3c3'/>"
    "<circle cx='300' cy='150' r='80' fill='#fc0' stroke='#000' stroke-width='3'/></svg>";

}  // namespace

TEST(BandRaster, MatchesTheWholeRasterWhateverTheThreads) {
    const int w = 450, h = 400;  // twelve bands of 33 or 34 rows
    Pixels exact = whole(kPicture, 300, 200, w, h);
    bool ok = false, opaque = false;
    Pixels one = banded(kPicture, 300, 200, w, h, 1, &ok, &opaque);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(opaque);
    auto [worst, differing] = compare(one, exact);
    // Rounding moves an edge or a gradient's step by a fraction of a pixel at most; a view box
    // read from the wrong origin would move the whole picture.
    EXPECT_LE(worst, 24);
    EXPECT_LT(differing, w * h / 50);
    EXPECT_EQ(compare(banded(kPicture, 300, 200, w, h, 4), one), std::make_pair(0, 0));
    EXPECT_EQ(compare(banded(kPicture, 300, 200, w, h, 64), one), std::make_pair(0, 0));
}

TEST(BandRaster, ATranslucentOrUnreadablePictureIsToldApart) {
    bool ok = false, opaque = true;
    banded("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><circle cx='5' cy='5' r='4'/></svg>", 10, 10,
           200, 200, 3, &ok, &opaque);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(opaque);
    for (const char* bad : {"not svg at all", "<svg viewBox='0 0 nope 10'><rect width='5' height='5'/></svg>"}) {
        banded(bad, 10, 10, 200, 200, 3, &ok);
        EXPECT_FALSE(ok) << bad;
    }
}

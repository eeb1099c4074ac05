// Art rasterised at any pixel size: the SVG's root is asked for the size, its own attributes
// and whatever stands before it left as they are.
#include <gtest/gtest.h>

#include "platform/art/ArtRaster.h"

using namespace mk;

TEST(ArtRaster, TheRootIsAskedForThePixelSizeAfterItsOwnAttributes) {
    const std::string sized = " width=\"30\" height=\"20\" preserveAspectRatio=\"none\"";
    struct Case {
        const char* name;
        std::string svg, want;
    } cases[] = {
        {"plain", "<svg viewBox='0 0 3 2'><rect/></svg>", "<svg viewBox='0 0 3 2'" + sized + "><rect/></svg>"},
        {"declaration and comment first", "<?xml version='1.0'?><!-- <svg> --><svg viewBox='0 0 3 2'></svg>",
         "<?xml version='1.0'?><!-- <svg> --><svg viewBox='0 0 3 2'" + sized + "></svg>"},
        // The loader ends a tag at its first '>', quoted or not, and sees no view box after it.
        {"'>' inside a value", "<svg data-x='a>b' viewBox=\"0 0 3 2\"><g/></svg>",
         "<svg data-x='a" + sized + " viewBox=\"0 0 3 2\">b' viewBox=\"0 0 3 2\"><g/></svg>"},
        {"a view box in a value only", "<svg data-x='viewBox=1' width='3' height='2'/>",
         "<svg data-x='viewBox=1' width='3' height='2'" + sized + " viewBox=\"0 0 3 2\"/>"},
        {"self-closing", "<svg viewBox='0 0 3 2'/>", "<svg viewBox='0 0 3 2'" + sized + "/>"},
        {"no view box: the measured size becomes one", "<svg width='3' height='2'><rect/></svg>",
         "<svg width='3' height='2'" + sized + " viewBox=\"0 0 3 2\"><rect/></svg>"},
        {"no svg root", "<html><svg viewBox='0 0 3 2'/></html>", "<html><svg viewBox='0 0 3 2'/></html>"},
        {"unclosed root", "<svg viewBox='0 0 3 2", "<svg viewBox='0 0 3 2"},
        {"svgx is not svg", "<svgx viewBox='0 0 3 2'/>", "<svgx viewBox='0 0 3 2'/>"},
    };
    for (const Case& c : cases) EXPECT_EQ(svgAtPixelSize(c.svg, 30, 20, 3, 2), c.want) << c.name;
}

TEST(ArtRaster, APictureFillsExactlyTheSizeAskedForItsAspectLeftFree) {
    // A circle in a square view box, drawn three times as wide as tall: an ellipse touching
    // all four sides.
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='10 10 20 20'><circle cx='20' cy='20' "
                            "r='10' fill='#00f'/></svg>";
    SDL_Surface* s = rasteriseArt(svg, 20, 20, 90, 30);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 90);
    EXPECT_EQ(s->h, 30);
    auto alpha = [&](int x, int y) {
        uint8_t r, g, b, a;
        SDL_GetRGBA(static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
        return a;
    };
    EXPECT_EQ(alpha(45, 15), 255);
    EXPECT_GT(alpha(1, 15), 128);   // the left end of the ellipse
    EXPECT_GT(alpha(88, 15), 128);  // the right end
    EXPECT_EQ(alpha(2, 2), 0);      // a corner, outside it
    EXPECT_FALSE(surfaceIsOpaque(s));
    SDL_FreeSurface(s);
    EXPECT_EQ(rasteriseArt("not svg at all", 20, 20, 10, 10), nullptr);
}

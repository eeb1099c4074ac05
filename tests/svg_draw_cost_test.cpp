// What a picture costs to draw, read the way the SVG loader reads it: path items, the widest
// stroke once transforms scale it, and groups nested as the loader nests them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/art/SvgDrawCost.h"

using namespace mk;

namespace {

TEST(SvgDrawCost, CountsPathItemsAsTheLoaderSplitsThem) {
    struct Case {
        const char* data;
        std::size_t items;
    } cases[] = {
        {"", 0},
        {"M0 0 L10,20 Z", 7},
        {"M-1.5e3-2e-1", 3},
        {"M1.2.3.4", 4},  // one number per dot after the first
        {"  ,,  ", 0},
        {"0,0 600,400 0,400", 6},
        {"1e", 2},  // an exponent without digits is another item
    };
    for (const Case& c : cases) EXPECT_EQ(countPathItems(c.data), c.items) << c.data;
}

TEST(SvgDrawCost, BoundsTheScaleOfTransforms) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* transform;
        double atLeast, atMost;
    } cases[] = {
        {"", 1, 1},
        {"translate(100 200) rotate(45 10 10)", 1, 1},
        {"scale(3)", 3, 3},
        {"scale(2, -5)", 5, 5},
        {"scale(2) scale(3)", 6, 6},
        {"matrix(3 0 0 4 9 9)", 4, 5},
        {"skewX(89.99)", 500, inf},
        {"xscale(7)", 7, 7},  // the loader finds a name wherever it starts
        {"scale translate(9)", 9, 9},  // and takes the next argument list
        {"scale(1 2 3) scale(2)", 2, 2},  // too many arguments: dropped
        {"scale()", inf, inf},            // arguments never set
        {"matrix(1 0 0 1)", inf, inf},
        {"scale", inf, inf},
        {"scale(1e400)", inf, inf},
    };
    for (const Case& c : cases) {
        double s = transformScaleBound(c.transform);
        EXPECT_GE(s, c.atLeast) << c.transform;
        EXPECT_LE(s, c.atMost) << c.transform;
    }
}

TEST(SvgDrawCost, FindsTheWidestStrokeAlongTheLoadersGroups) {
    struct Case {
        const char* name;
        const char* svg;
        double widest;
        const char* tag;
    } cases[] = {
        {"default width", "<svg viewBox='0 0 30 40'><rect/></svg>", 1, "rect"},
        {"own width", "<svg><path stroke-width='4'/><rect stroke-width='2'/></svg>", 4, "path"},
        {"style wins over nothing", "<svg><path style='fill:red; stroke-width : 6 '/></svg>", 6, "path"},
        {"inherited and scaled", "<svg><g stroke-width='3' transform='scale(2)'><g transform='scale(5)'><path/></g></g></svg>",
         30, "path"},
        {"group closed", "<svg><g transform='scale(9)'></g><path/></svg>", 1, "path"},
        {"self-closed group", "<svg><g transform='scale(9)'/><path/></svg>", 1, "path"},
        {"other end tags do not close a group", "<svg><g transform='scale(9)'></path><path/></g></svg>", 9, "path"},
        {"svg changes what follows", "<svg transform='scale(4)'><path/></svg>", 4, "path"},
        {"percent of the diagonal", "<svg viewBox='0 0 30 40'><path stroke-width='10%'/></svg>", 5, "path"},
        {"units", "<svg><path stroke-width='1in'/></svg>", 96, "path"},
        {"font units are unbounded", "<svg><path stroke-width='1em'/></svg>", std::numeric_limits<double>::infinity(), "path"},
        // The loader ends a tag at the first '>', so a value holding one hides nothing from it.
        {"tag ends at the first >", "<svg><rect title='a>b' stroke-width='70'/><path stroke-width='80'/></svg>", 80, "path"},
        {"comment holding >", "<svg><!-- > <path stroke-width='50'/> --></svg>", 50, "path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SvgDrawCost cost = measureSvgDrawCost(c.svg, 50);
        EXPECT_DOUBLE_EQ(cost.widestStroke, c.widest);
        EXPECT_EQ(cost.widestStrokeTag, c.tag);
    }
}

TEST(SvgDrawCost, BoundsTheDashesOfDashedStrokes) {
    struct Case {
        const char* name;
        const char* svg;
        double atLeast, atMost;
    } cases[] = {
        {"no dashes", "<svg><path d='M0 0 L1e9 0'/></svg>", 0, 0},
        // 100 units of outline, 10 units of pattern: 10 dashes, bounded by 2 x 2 pi x 10.
        {"a dashed line", "<svg><line x1='0' x2='100' stroke-dasharray='4,6'/></svg>", 10, 130},
        {"inherited, and scaled alike", "<svg><g stroke-dasharray='5 5' transform='scale(100)'><path d='M0 0 h100'/></g></svg>",
         10, 130},
        {"none ends it", "<svg><g stroke-dasharray='1'><path stroke-dasharray='none' d='M0 0 h100'/></g></svg>", 0, 0},
        {"only eight lengths count", "<svg><path d='M0 0 h100' stroke-dasharray='1 1 1 1 1 1 1 1 1000'/></svg>", 12, 1000},
        {"font units", "<svg><path d='M0 0 h1' stroke-dasharray='1em'/></svg>", std::numeric_limits<double>::infinity(),
         std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double dashes = measureSvgDrawCost(c.svg, 10).dashes;
        EXPECT_GE(dashes, c.atLeast);
        EXPECT_LE(dashes, c.atMost);
    }
}

TEST(SvgDrawCost, CountsGroupsAsTheLoaderNestsThem) {
    std::string svg = "<svg>";
    for (int i = 0; i < 50; ++i) svg += "<g title='>'>";  // an XML reader sees one element here
    EXPECT_EQ(measureSvgDrawCost(svg, 1).groupDepth, 50u);
    EXPECT_EQ(measureSvgDrawCost("<svg><g></g><g><g/></g></svg>", 1).groupDepth, 2u);
}

}  // namespace

// The linear SVG scan: the root's attributes, element counts and nesting, on hand-made texts and on
// hostile ones that broke the regex-based reader before it.
#include <gtest/gtest.h>

#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/art/SvgScan.h"

using namespace mk;

namespace {

// One SVG text and the outline it must give. A width of 0 marks a text without a usable size; the
// height is then not looked at.
struct OutlineCase {
    const char* name;
    const char* svg;
    bool hasRoot;
    std::size_t elements, depth;
    double width, height;  // 0: no size
};

// Elements are counted by start tags with the root included, and the root alone has depth 1. In
// "nesting and siblings" the tags are svg, g, g, rect, rect and path, so 6, and the longest chain
// is svg, g, g, rect, so 4. Tags inside comments, the doctype or CDATA count for nothing.
const OutlineCase kCases[] = {
    {"view box", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'/>", true, 1, 1, 800, 480},
    {"double quotes and commas", R"(<svg viewBox="0,0,20,10"><rect/></svg>)", true, 2, 2, 20, 10},
    {"width and height", R"(<svg width="64" height="32"></svg>)", true, 1, 1, 64, 32},
    {"view box before width", R"(<svg width="64" height="32" viewBox="0 0 8 4"></svg>)", true, 1, 1, 8, 4},
    {"empty view box falls back", R"(<svg viewBox="0 0 0 0" width="3" height="2"/>)", true, 1, 1, 3, 2},
    {"broken view box", R"(<svg viewBox="a b c d" width="3" height="2"/>)", true, 1, 1, 0, 0},
    {"value holding > and /", R"(<svg data-x="a>b/c" viewBox="0 0 5 6"><g/></svg>)", true, 2, 2, 5, 6},
    {"name ending in viewBox is another", R"(<svg xviewBox="0 0 9 9" viewBox="0 0 1 2"/>)", true, 1, 1, 1, 2},
    {"prolog, comment and doctype",
     "<?xml version='1.0'?>\n<!-- <svg viewBox='0 0 1 1'> -->\n"
     "<!DOCTYPE svg [ <!ENTITY a 'x>y'> ]>\n<svg viewBox='0 0 7 3'><![CDATA[<g>]]></svg>",
     true, 1, 1, 7, 3},
    {"nesting and siblings", "<svg viewBox='0 0 1 1'><g><g><rect/></g></g><rect/><path d='M0 0'/></svg>", true, 6, 4,
     1, 1},
    {"root that is not svg", "<html><svg viewBox='0 0 1 1'/></html>", false, 2, 2, 0, 0},
    {"no markup", "just text", false, 0, 0, 0, 0},
    {"unclosed root tag", "<svg viewBox='0 0 1 1'", false, 1, 1, 0, 0},
    {"unclosed quote", "<svg viewBox='0 0 1 1>", false, 1, 1, 0, 0},
    {"truncated body keeps root", "<svg viewBox='0 0 10 10'><path d='M 0 0 L", true, 2, 2, 10, 10},
    {"stray end tags", "<svg viewBox='0 0 2 2'></g></g></svg></svg><g/>", true, 2, 1, 2, 2},
};

// The size is asked for twice, from the outline and from the raw text through ArtLibrary, so both
// ways must agree on whether there is one.
TEST(SvgScan, ReadsRootAttributesCountsAndNestingInOnePass) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        SvgOutline outline = scanSvg(c.svg);
        EXPECT_EQ(outline.hasSvgRoot, c.hasRoot);
        EXPECT_EQ(outline.elementCount, c.elements);
        EXPECT_EQ(outline.maxDepth, c.depth);
        auto size = svgViewSize(outline);
        if (c.width == 0) {
            EXPECT_FALSE(size);
        } else {
            // ASSERT leaves the test here, so a missing size is not dereferenced below; the rows
            // after it then do not run.
            ASSERT_TRUE(size);
            EXPECT_DOUBLE_EQ(size->first, c.width);
            EXPECT_DOUBLE_EQ(size->second, c.height);
        }
        EXPECT_EQ(ArtLibrary::svgSize(c.svg).has_value(), c.width != 0);
    }
}

TEST(SvgScan, HugeRootAttributesAreReadWithoutCrashing) {
    // Hundreds of kilobytes in one root attribute overflowed the stack of the regex reader.
    const std::string filler(600 * 1024, 'x');
    // The view box stands behind the filler, so 40 is found only by a scan that gets past all of
    // it.
    const std::string quoted = "<svg data-blob=\"" + filler + "\" viewBox='0 0 40 30'><rect/></svg>";
    auto size = ArtLibrary::svgSize(quoted);
    ASSERT_TRUE(size);
    EXPECT_DOUBLE_EQ(size->first, 40);

    // The same length inside the value that is parsed, and in an attribute that never closes.
    std::string longViewBox = "<svg viewBox='0 0 5 5" + std::string(600 * 1024, ' ') + "'/>";
    EXPECT_TRUE(ArtLibrary::svgSize(longViewBox));
    // The quote never closes, so the root tag never ends and there is no size, although four
    // numbers can be read.
    EXPECT_FALSE(ArtLibrary::svgSize("<svg viewBox='0 0 5 5 " + filler));
    // Here the root does close, but its one long attribute name gives neither a view box nor a
    // width.
    EXPECT_FALSE(ArtLibrary::svgSize("<svg " + filler + "/>"));
}

TEST(SvgScan, DeepNestingIsCountedWithoutRecursion) {
    // Each level would cost a recursive reader a stack frame. The root adds one to both numbers,
    // giving 200001, and the end tags must not lower the depth, which is a maximum.
    const std::size_t levels = 200000;
    std::string svg = "<svg viewBox='0 0 1 1'>";
    for (std::size_t i = 0; i < levels; ++i) svg += "<g>";
    for (std::size_t i = 0; i < levels; ++i) svg += "</g>";
    svg += "</svg>";
    SvgOutline outline = scanSvg(svg);
    EXPECT_TRUE(outline.hasSvgRoot);
    EXPECT_EQ(outline.elementCount, levels + 1);
    EXPECT_EQ(outline.maxDepth, levels + 1);
}

}  // namespace

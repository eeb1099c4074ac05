#pragma once
// What drawing an SVG costs the rasteriser, read from the text in one linear pass the way the SVG
// loader itself reads it: a tag runs from '<' to the first '>', attribute values run between
// quotes, only <g> passes its attributes on to what it holds and <svg> changes them in place.
// Reading it the loader's way (not the XML way) means markup hidden from an XML reader, say in a
// comment holding a '>', is measured too.
//
// Two things make a picture slow or large to draw beyond its element count: the number of
// points its paths and polygons hold (every segment is an edge walked on every row it spans)
// and strokes wider than the picture (a round join is cut into more pieces the wider it is, and
// every piece spans the picture). A transform's scale widens a stroke as much as its width does.
#include <cstddef>
#include <string>
#include <string_view>

namespace mk {

struct SvgDrawCost {
    // Numbers and commands in every `d` and `points` attribute.
    std::size_t pathItems = 0;
    // Widest stroke any element could draw, in the picture's units: its stroke-width (own or
    // inherited, 1 when none) times the scale of its own and its groups' transforms. Infinite
    // when a width or transform cannot be bounded (a width in font units, a transform whose
    // arguments the loader would leave unset).
    double widestStroke = 0;
    std::string widestStrokeTag;  // the element drawing it
    // An upper bound of the dashes all dashed strokes are cut into: the loader cuts every dash
    // of a stroke-dasharray along the whole outline, however long the outline or short the dash.
    // Infinite when the pattern's length cannot be bounded from below.
    double dashes = 0;
    // Deepest nesting of <g> elements as the loader counts them; the root alone is 0.
    std::size_t groupDepth = 0;
};

// `diagonal` is the picture's diagonal in its own units, what a percentage stroke width is
// measured against.
SvgDrawCost measureSvgDrawCost(std::string_view svg, double diagonal);

// Items in a path's `d` or a polygon's `points`, split as the loader splits them: a number
// ("-1.5e3", and "1.2.3" is three) or any other single character but spaces and commas.
std::size_t countPathItems(std::string_view data);

// The sum of |value| of the numbers in `data`, as countPathItems splits them.
double sumOfMagnitudes(std::string_view data);

// An upper bound of how much `transform` scales any length; infinity when unbounded.
double transformScaleBound(std::string_view transform);

}  // namespace mk

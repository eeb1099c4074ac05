#pragma once
// A single linear pass over SVG text: the root element's attributes (for the picture's size) and
// how many elements it has and how deeply they nest (for the package budget). Art comes from
// packages and servers, so this never recurses and never uses a backtracking regex: its cost is
// one visit per byte, whatever the text holds.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mk {

struct SvgOutline {
    // True when the first element of the text is an <svg> start tag that is closed by '>'.
    bool hasSvgRoot = false;
    // The root element's attributes in document order, values as written (quotes removed).
    std::vector<std::pair<std::string, std::string>> rootAttributes;
    std::size_t elementCount = 0;  // start tags, self-closing ones included
    std::size_t maxDepth = 0;      // deepest nesting of open elements; the root alone is 1
    // Every '<' that could open an element for a reader that knows no comments, CDATA or
    // quotes: SDL's SVG loader ends a tag at the first '>' and reads elements inside a comment
    // that holds one. An upper bound of the elements any reader finds, for the budget.
    std::size_t possibleElements = 0;

    // The root attribute `name`, or nullptr when the root has none of that name.
    const std::string* rootAttribute(std::string_view name) const;
};

// Scans `svg` once. Malformed text is not an error here: the scan stops where the markup stops
// making sense and reports what it saw up to there.
SvgOutline scanSvg(std::string_view svg);

// The root's viewBox as x, y, width, height; nullopt when it has none or it is not four numbers.
std::optional<std::array<double, 4>> svgViewBox(const SvgOutline& outline);

// The picture's size in stage units, from the root's viewBox, else from its width and height;
// nullopt when neither gives a positive size.
std::optional<std::pair<double, double>> svgViewSize(const SvgOutline& outline);

}  // namespace mk

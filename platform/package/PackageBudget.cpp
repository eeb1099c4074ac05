/*
 * Measures a level package against a PackageBudget and words the refusal when a limit is broken;
 * an empty optional means that everything measured is within its limit. The document is checked
 * from its raw bytes, size first and then shape through a SAX pass. ArtWeight is the unit shared
 * by the picture checks: artBudgetProblem and artWeightOf produce it for one picture,
 * packageArtProblem adds up a package, and shownTogetherProblem judges a sum its caller has made.
 * A value equal to its limit passes. When several limits are broken, just the first one checked is
 * reported, and nothing is kept between calls.
 */
#include "platform/package/PackageBudget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/art/SvgDrawCost.h"
#include "platform/art/SvgScan.h"
#include "platform/package/UntrustedText.h"

namespace mk {

std::string overLimit(const std::string& what, uint64_t limit, const std::string& unit) {
    return what + ", over the limit of " + std::to_string(limit) + " " + unit;
}

namespace {

using json = nlohmann::json;

// Walks the document's events without building it. It keeps only the path to the current
// value (never deeper than the depth limit), so its memory is bounded whatever the input.
class ShapeScan : public nlohmann::json_sax<json> {
public:
    explicit ShapeScan(const PackageBudget& budget) : budget_(budget) {}

    // Set when a limit is broken, along with a false return that makes the parser stop. A syntax
    // error also stops the parser but leaves this empty, which is how the two are told apart.
    std::optional<std::string> problem;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& name) override {
        // Keys count as values too, so {"a": 1} costs three: the object, the key and the number.
        // The name stays in the innermost step until the next key replaces it, so where() can name
        // the value that follows.
        if (!count()) return false;
        if (!path_.empty()) path_.back().key = quotedName(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    // Syntax is left to the parser that builds the document, which reports it in its own words.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // One open object or list on the path. A list step uses the index and an object step the key;
    // the other stays at its default.
    struct Step {
        bool inList = false;
        std::size_t index = 0;  // of the next value, in a list
        std::string key;        // of the current value, in an object
    };

    bool count() {
        if (++values_ <= budget_.jsonValues) return true;
        problem = "the document: " + overLimit("more values", budget_.jsonValues, "JSON values");
        return false;
    }
    // Must run once for each value, before the value is counted or opened. It moves the index of
    // the enclosing list past the value being read, so where() subtracts one: while the fourth
    // value is read the index is 4 and the path shows [3].
    void enterValue() {
        if (!path_.empty() && path_.back().inList) ++path_.back().index;
    }
    bool value() {
        enterValue();
        return count();
    }
    bool open(bool list) {
        enterValue();
        if (!count()) return false;
        // The container being opened is not on the path yet, hence the + 1. With a limit of 64,
        // the 64th level opens and the 65th is refused, and where() then names that refused
        // container by its place in its parent.
        if (path_.size() + 1 > static_cast<std::size_t>(budget_.jsonDepth)) {
            problem = where() + ": " +
                      overLimit("nested deeper", static_cast<uint64_t>(budget_.jsonDepth), "levels");
            return false;
        }
        path_.push_back({list, 0, {}});
        return true;
    }
    bool close() {
        if (!path_.empty()) path_.pop_back();
        return true;
    }
    // The first steps of the path to the value being read: enough to find it in the file.
    std::string where() const {
        constexpr std::size_t kShownSteps = 4;
        std::string out;
        for (std::size_t i = 0; i < path_.size() && i < kShownSteps; ++i) {
            const Step& s = path_[i];
            // The subtraction cannot wrap: where() is called from open() after enterValue(), and
            // each outer list was advanced when the container inside it opened. A dot goes before
            // a key unless it is the first step, so the steps room, views and index 3 read
            // "room"."views"[3].
            out += s.inList ? "[" + std::to_string(s.index - 1) + "]" : (i ? "." : "") + s.key;
        }
        if (path_.size() > kShownSteps) out += "...";
        return out.empty() ? "the document" : out;
    }

    // Held by reference, so the budget must outlive the scan; jsonShapeProblem keeps the scan as a
    // local for that reason.
    const PackageBudget& budget_;
    std::vector<Step> path_;
    uint64_t values_ = 0;
};

}  // namespace

std::optional<std::string> packageBytesProblem(uint64_t byteCount, const PackageBudget& budget) {
    if (byteCount <= budget.packageBytes) return std::nullopt;
    return overLimit(std::to_string(byteCount) + " bytes", budget.packageBytes, "bytes per package");
}

std::optional<std::string> jsonShapeProblem(std::span<const uint8_t> bytes, const PackageBudget& budget) {
    ShapeScan scan(budget);
    // The result is ignored because it is false for a syntax error as well as for a broken limit.
    // A malformed document that crosses no limit before its error therefore yields no problem
    // here.
    json::sax_parse(bytes.begin(), bytes.end(), &scan);
    return scan.problem;
}

std::optional<std::string> packageShapeProblem(std::span<const uint8_t> bytes, const PackageBudget& budget) {
    // The size goes first so that an oversized package is refused without scanning its bytes.
    auto problem = packageBytesProblem(bytes.size(), budget);
    if (!problem) problem = jsonShapeProblem(bytes, budget);
    if (problem) return "package: " + *problem;
    return std::nullopt;
}

std::optional<std::string> artBytesProblem(std::string_view artId, uint64_t byteCount, const PackageBudget& budget) {
    if (byteCount <= budget.svgBytesPerArt) return std::nullopt;
    return "art " + quotedName(artId) + ": " +
           overLimit(std::to_string(byteCount) + " bytes of SVG", budget.svgBytesPerArt, "bytes per art entry");
}

namespace {

// What the SVG loader may find, not only what the scan parsed: markup inside a comment that
// holds a '>' is drawn by the loader.
std::size_t elementsOf(const SvgOutline& outline) { return std::max(outline.elementCount, outline.possibleElements); }

// A picture without a size of its own is drawn no larger than a texture.
double diagonalOf(const std::optional<std::pair<double, double>>& size, int rasterSidePx) {
    // A 600 x 400 picture gives about 721 units. One without a size gives about 5793 when the side
    // is 4096.
    const double side = static_cast<double>(rasterSidePx);
    return size ? std::hypot(size->first, size->second) : std::hypot(side, side);
}

}  // namespace

ArtWeight artWeightOf(std::string_view svg) {
    const SvgOutline outline = scanSvg(svg);
    // No budget is passed in, so the side assumed for a picture without a size comes from
    // kPackageBudget. Nothing is refused here; the weight is returned however large it is.
    const SvgDrawCost cost = measureSvgDrawCost(svg, diagonalOf(svgViewSize(outline), kPackageBudget.rasterSidePx));
    return {elementsOf(outline), cost.pathItems};
}

std::optional<std::string> packageArtProblem(const ArtWeights& art, const PackageBudget& budget) {
    ArtWeight total;
    for (const auto& [id, weight] : art) {
        total.elements += weight.elements;
        total.pathItems += weight.pathItems;
    }
    // Pictures that each pass their own limit can still fail together: sixteen of 4096 elements
    // make exactly 65536 and pass, and one more element is refused.
    if (total.elements > budget.svgElementsPerPackage)
        return "art: " + overLimit(std::to_string(total.elements) + " SVG elements in all its pictures",
                                   budget.svgElementsPerPackage, "elements per package");
    if (total.pathItems > budget.svgPathItemsPerPackage)
        return "art: " + overLimit(std::to_string(total.pathItems) + " numbers and commands in all its path data",
                                   budget.svgPathItemsPerPackage, "path items per package");
    return std::nullopt;
}

std::optional<std::string> shownTogetherProblem(const ArtWeight& shown, const PackageBudget& budget) {
    // A sum at or above kUncountedWeight is no longer exact, so the message says "more" instead of
    // a figure that would be wrong. The comparisons below still use the number itself.
    auto count = [](uint64_t n) { return n >= kUncountedWeight ? std::string("more") : std::to_string(n); };
    if (shown.elements > budget.svgElementsShownTogether)
        return overLimit(count(shown.elements) + " SVG elements shown together", budget.svgElementsShownTogether,
                         "elements shown at once");
    if (shown.pathItems > budget.svgPathItemsShownTogether)
        return overLimit(count(shown.pathItems) + " path items shown together", budget.svgPathItemsShownTogether,
                         "path items shown at once");
    return std::nullopt;
}

std::optional<std::string> artBudgetProblem(std::string_view artId, std::string_view svg, const PackageBudget& budget,
                                            ArtWeight* weight) {
    const std::string where = "art " + quotedName(artId) + ": ";
    // The checks run from cheap to costly: the byte count bounds the scan, and the element count
    // bounds the draw cost measurement. Moving a measurement above its guard would spend time on
    // input that is about to be refused.
    if (auto problem = artBytesProblem(artId, svg.size(), budget)) return problem;
    SvgOutline outline = scanSvg(svg);
    const std::size_t elements = elementsOf(outline);
    if (elements > budget.svgElementsPerArt)
        return where + overLimit(std::to_string(elements) + " SVG elements", budget.svgElementsPerArt,
                                 "elements per art entry");
    const auto size = svgViewSize(outline);
    const double side = static_cast<double>(budget.rasterSidePx);
    const double diagonal = diagonalOf(size, budget.rasterSidePx);
    const SvgDrawCost cost = measureSvgDrawCost(svg, diagonal);
    // Groups as the loader nests them, which markup hidden from the scan can deepen.
    const std::size_t depth = std::max(outline.maxDepth, cost.groupDepth + 1);
    if (depth > budget.svgNestingPerArt)
        return where + overLimit("SVG elements nested " + std::to_string(depth) + " deep", budget.svgNestingPerArt,
                                 "levels per art entry");
    // A picture without a size skips this check, since it is drawn to fit a texture. Either side
    // alone can refuse: 5000 x 300 fails against 4096.
    if (size && (size->first > side || size->second > side)) {
        char measure[64];
        std::snprintf(measure, sizeof measure, "a picture of %g x %g units", size->first, size->second);
        return where + overLimit(measure, static_cast<uint64_t>(budget.rasterSidePx), "pixels per texture side");
    }
    if (cost.pathItems > budget.svgPathItemsPerArt)
        return where + overLimit(std::to_string(cost.pathItems) + " numbers and commands in path data",
                                 budget.svgPathItemsPerArt, "path items per art entry");
    // Written as a negated <= so that a NaN, for which every ordered comparison is false, is
    // refused instead of slipping through. The stroke check below does the same.
    if (!(cost.dashes <= budget.svgDashesPerArt)) {
        char measure[64];
        std::snprintf(measure, sizeof measure, "dashed strokes of up to %.6g dashes", cost.dashes);
        return where + overLimit(measure, static_cast<uint64_t>(budget.svgDashesPerArt), "dashes per art entry");
    }
    // The limit scales with the picture: at a share of 1.0, a 600 x 400 picture allows strokes up
    // to about 721.1 units. The message takes a whole number, so it rounds this up to 722.
    const double widest = diagonal * budget.svgStrokePerDiagonal;
    if (!(cost.widestStroke <= widest)) {
        char measure[64];
        std::snprintf(measure, sizeof measure, " stroke %.6g units wide once transformed", cost.widestStroke);
        return where + overLimit("a " + quotedName(cost.widestStrokeTag) + measure, static_cast<uint64_t>(std::ceil(widest)),
                                 "units of stroke width (the picture's diagonal)");
    }
    // Written just when every check has passed; after a refusal the caller's weight keeps its old
    // value.
    if (weight) *weight = {elements, cost.pathItems};
    return std::nullopt;
}

}  // namespace mk

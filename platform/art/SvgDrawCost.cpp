#include "platform/art/SvgDrawCost.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace mk {

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool startsNumber(char c) { return c == '-' || c == '+' || c == '.' || isDigit(c); }

// The length of the number at the start of `s`, as the loader reads one: sign, digits, a
// fraction, an exponent. At least one character.
std::size_t numberLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E') && i + 1 < s.size() &&
        (isDigit(s[i + 1]) || ((s[i + 1] == '-' || s[i + 1] == '+') && i + 2 < s.size() && isDigit(s[i + 2])))) {
        i += 2;
        while (i < s.size() && isDigit(s[i])) ++i;
    }
    return std::max<std::size_t>(i, 1);
}

// The loader keeps the first 63 characters of a number.
double numberAt(std::string_view s, std::size_t length) {
    std::string text(s.substr(0, std::min<std::size_t>(length, 63)));
    return std::strtod(text.c_str(), nullptr);
}

// A length with its unit, in the picture's units; font-relative units are unbounded since the
// font size is not followed.
double lengthInUnits(std::string_view value, double diagonal) {
    std::size_t from = 0;
    while (from < value.size() && isSpace(value[from])) ++from;
    value.remove_prefix(from);
    if (value.empty() || !startsNumber(value[0])) return 1;  // unreadable: the loader reads 0
    const std::size_t n = numberLength(value);
    const double v = std::fabs(numberAt(value, n));
    std::string_view unit = value.substr(n);
    auto is = [&](std::string_view u) { return unit.substr(0, u.size()) == u; };
    // At the loader's 96 dots per inch.
    if (is("in")) return v * 96;
    if (is("cm")) return v * 96 / 2.54;
    if (is("mm")) return v * 96 / 25.4;
    if (is("pt")) return v * 96 / 72;
    if (is("pc")) return v * 16;
    if (is("%")) return v / 100 * diagonal;
    if (is("em") || is("ex")) return kUnbounded;
    return v;
}

// The most one transform function of `args` arguments scales a length (its matrix's Frobenius
// norm bounds it); kUnbounded when the loader would use arguments it never set.
double functionScale(std::string_view name, const std::vector<double>& args) {
    const std::size_t na = args.size();
    if (name == "matrix")
        return na == 6 ? std::sqrt(args[0] * args[0] + args[1] * args[1] + args[2] * args[2] + args[3] * args[3])
                       : kUnbounded;
    if (name == "scale") {
        if (na == 0) return kUnbounded;
        return std::max(std::fabs(args[0]), na > 1 ? std::fabs(args[1]) : std::fabs(args[0]));
    }
    if (name == "skewX" || name == "skewY") {
        if (na == 0) return kUnbounded;
        const double t = std::tan(args[0] * M_PI / 180);
        return std::sqrt(2 + t * t);
    }
    return 1;  // translate and rotate keep lengths
}

struct Style {
    double scale = 1;  // of the transforms so far
    double width = 1;  // stroke width, before the transforms
    double dash = 0;   // length of the dash pattern, before the transforms; 0: not dashed, -1: unbounded
};

// The length of a dash pattern as the loader keeps it, its first eight lengths: 0 when empty
// ("none"), -1 when it cannot be bounded from below (font units).
double dashPatternLength(std::string_view pattern, double diagonal) {
    constexpr int kLoaderDashes = 8;
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < pattern.size() && count < kLoaderDashes;) {
        if (isSpace(pattern[i]) || pattern[i] == ',') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < pattern.size() && !isSpace(pattern[end]) && pattern[end] != ',') ++end;
        std::string_view item = pattern.substr(i, end - i);
        if (item == "none") return 0;
        const double length = lengthInUnits(item, diagonal);
        if (std::isinf(length)) return -1;
        sum += length;
        ++count;
        i = end;
    }
    return sum;
}

// Attributes holding lengths of a basic shape (rect, circle, ellipse, line).
bool isShapeLength(std::string_view name) {
    static constexpr std::string_view kNames[] = {"x", "y", "width", "height", "rx", "ry", "r",
                                                  "cx", "cy", "x1", "y1", "x2", "y2"};
    for (std::string_view n : kNames)
        if (name == n) return true;
    return false;
}

// An element's attributes as the loader reads them, applied to `style`.
class AttributeReader {
public:
    AttributeReader(double diagonal, SvgDrawCost& cost) : diagonal_(diagonal), cost_(cost) {}

    void apply(std::string_view name, std::string_view value, Style& style) {
        if (name == "style") {
            applyStyle(value, style);
        } else if (name == "d" || name == "points") {
            cost_.pathItems += countPathItems(value);
            extent_ += sumOfMagnitudes(value);
        } else if (isShapeLength(name)) {
            extent_ += lengthInUnits(value, diagonal_);
        } else if (name == "stroke-dasharray") {
            style.dash = dashPatternLength(value, diagonal_);
        } else if (name == "transform") {
            style.scale *= transformScaleBound(value);
        } else if (name == "stroke-width") {
            const double w = lengthInUnits(value, diagonal_);
            // The last of several widths wins in the loader; the widest is a bound.
            style.width = widthSet_ ? std::max(style.width, w) : w;
            widthSet_ = true;
        }
    }
    void startElement() {
        widthSet_ = false;
        extent_ = 0;
    }
    // The sum of |coordinate| of the element's geometry: its outline is at most 2 pi times as
    // long (a segment is no longer than its endpoints' coordinates, an arc or circle no longer
    // than 2 pi times its radius, a curve than its control points').
    double extent() const { return extent_; }

private:
    // "name: value; ..." pairs, each applied as an attribute.
    void applyStyle(std::string_view css, Style& style) {
        while (!css.empty()) {
            std::size_t end = std::min(css.find(';'), css.size());
            std::string_view pair = css.substr(0, end);
            css.remove_prefix(std::min(end + 1, css.size()));
            std::size_t colon = pair.find(':');
            if (colon == std::string_view::npos) continue;
            apply(trim(pair.substr(0, colon)), trim(pair.substr(colon + 1)), style);
        }
    }
    static std::string_view trim(std::string_view s) {
        while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
        while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
        return s;
    }

    double diagonal_;
    SvgDrawCost& cost_;
    bool widthSet_ = false;
    double extent_ = 0;
};

}  // namespace

double sumOfMagnitudes(std::string_view data) {
    double sum = 0;
    for (std::size_t i = 0; i < data.size();) {
        if (!startsNumber(data[i])) {
            ++i;
            continue;
        }
        const std::size_t n = numberLength(data.substr(i));
        sum += std::fabs(numberAt(data.substr(i), n));
        i += n;
    }
    return sum;
}

std::size_t countPathItems(std::string_view data) {
    std::size_t items = 0;
    for (std::size_t i = 0; i < data.size();) {
        char c = data[i];
        if (isSpace(c) || c == ',') {
            ++i;
            continue;
        }
        i += startsNumber(c) ? numberLength(data.substr(i)) : 1;
        ++items;
    }
    return items;
}

double transformScaleBound(std::string_view t) {
    static constexpr std::string_view kNames[] = {"matrix", "translate", "scale", "rotate", "skewX", "skewY"};
    double scale = 1;
    std::vector<double> args;
    // The loader tries each function name at every character and steps one on where none
    // starts, so a name is found wherever it stands.
    for (std::size_t i = 0; i < t.size();) {
        std::string_view name;
        for (std::string_view n : kNames)
            if (t.substr(i, n.size()) == n) name = n;
        if (name.empty()) {
            ++i;
            continue;
        }
        const std::size_t open = t.find('(', i);
        const std::size_t close = open == std::string_view::npos ? open : t.find(')', open);
        if (close == std::string_view::npos) {
            // No argument list: the loader applies whatever its arguments held before.
            if (name != "translate" && name != "rotate") return kUnbounded;
            ++i;
            continue;
        }
        const std::size_t most = name == "matrix" ? 6 : name == "rotate" ? 3 : name == "skewX" || name == "skewY" ? 1 : 2;
        args.clear();
        bool tooMany = false;
        for (std::size_t p = open; p < close;) {
            if (!startsNumber(t[p])) {
                ++p;
                continue;
            }
            if (args.size() >= most) {
                tooMany = true;  // the loader drops the function and reads on from its name
                break;
            }
            const std::size_t n = numberLength(t.substr(p, close - p));
            args.push_back(numberAt(t.substr(p), n));
            p += n;
        }
        if (tooMany) {
            ++i;
            continue;
        }
        scale *= functionScale(name, args);
        i = close;
    }
    return std::isnan(scale) ? kUnbounded : scale;
}

SvgDrawCost measureSvgDrawCost(std::string_view svg, double diagonal) {
    SvgDrawCost cost;
    AttributeReader reader(diagonal, cost);
    std::vector<Style> groups{Style{}};
    for (std::size_t lt = svg.find('<'); lt != std::string_view::npos;) {
        const std::size_t gt = svg.find('>', lt + 1);
        if (gt == std::string_view::npos) break;  // the loader reads no tag left open
        std::string_view tag = svg.substr(lt + 1, gt - lt - 1);
        lt = svg.find('<', gt + 1);

        std::size_t i = 0;
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i < tag.size() && (tag[i] == '?' || tag[i] == '!')) continue;
        const bool endTag = i < tag.size() && tag[i] == '/';
        if (endTag) ++i;
        const std::size_t nameFrom = i;
        while (i < tag.size() && !isSpace(tag[i])) ++i;
        std::string_view name = tag.substr(nameFrom, i - nameFrom);
        bool selfClosing = false;
        if (!name.empty() && name.back() == '/') {
            name.remove_suffix(1);
            selfClosing = true;
        }
        if (endTag) {
            if (name == "g" && groups.size() > 1) groups.pop_back();
            continue;
        }

        const bool group = name == "g";
        // <svg> changes the current attributes in place; <g> keeps its own for what it holds.
        Style own = groups.back();
        reader.startElement();
        while (i < tag.size()) {
            while (i < tag.size() && isSpace(tag[i])) ++i;
            if (i == tag.size()) break;
            if (tag[i] == '/') {
                selfClosing = true;
                break;
            }
            const std::size_t keyFrom = i;
            while (i < tag.size() && !isSpace(tag[i]) && tag[i] != '=') ++i;
            std::string_view key = tag.substr(keyFrom, i - keyFrom);
            if (i < tag.size()) ++i;
            while (i < tag.size() && tag[i] != '"' && tag[i] != '\'') ++i;
            if (i == tag.size()) break;
            const char quote = tag[i++];
            const std::size_t valueFrom = i;
            while (i < tag.size() && tag[i] != quote) ++i;
            std::string_view value = tag.substr(valueFrom, i - valueFrom);
            if (i < tag.size()) ++i;
            reader.apply(key, value, own);
        }

        if (name == "svg") {
            groups.back() = own;
        } else if (group) {
            if (!selfClosing) {
                groups.push_back(own);
                cost.groupDepth = std::max(cost.groupDepth, groups.size() - 1);
            } else {
                cost.groupDepth = std::max(cost.groupDepth, groups.size());
            }
        } else {
            // The loader scales dashes by the transform's mean scale, which is at least half of
            // how much it lengthens the outline; so the transform cancels but for a factor 2.
            if (own.dash < 0) cost.dashes = kUnbounded;
            if (own.dash > 0) cost.dashes += 2 * (2 * M_PI * reader.extent()) / own.dash + 1;
            const double stroke = own.width * own.scale;
            if (!(stroke <= cost.widestStroke)) {  // NaN counts as the widest
                cost.widestStroke = std::isnan(stroke) ? kUnbounded : stroke;
                cost.widestStrokeTag = std::string(name.substr(0, 32));
            }
        }
    }
    return cost;
}

}  // namespace mk

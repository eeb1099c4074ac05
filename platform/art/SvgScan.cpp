/*
 * Walks SVG text once to collect element counts, nesting depth and the root's attributes, then
 * works out a picture size from those attributes. scanSvg moves one Cursor from one opening
 * bracket to the next, passing over comments, CDATA, instructions and declarations, and gives
 * start tags to readAttributes. The helpers share that cursor's position, so each must leave it
 * just past what it consumed. svgViewBox and svgViewSize run afterwards on the stored outline and
 * never look at the text again.
 */
#include "platform/art/SvgScan.h"

#include <algorithm>
#include <cstdlib>

namespace mk {

const std::string* SvgOutline::rootAttribute(std::string_view name) const {
    for (const auto& [key, value] : rootAttributes)
        if (key == name) return &value;
    return nullptr;
}

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool endsName(char c) { return isSpace(c) || c == '=' || c == '>' || c == '/' || c == '<'; }

// Cursor over the text; every helper only moves forward, which keeps the whole scan linear.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool done() const { return pos >= text.size(); }
    char peek() const { return text[pos]; }
    // pos never exceeds text.size(), which substr needs: it throws when the start lies past the
    // end, but yields an empty view at the end itself.
    bool startsWith(std::string_view s) const { return text.substr(pos, s.size()) == s; }
    void skipSpace() {
        while (!done() && isSpace(peek())) ++pos;
    }
    // Moves past the next `terminator`; false (at the end) when there is none.
    bool skipPast(std::string_view terminator) {
        auto at = text.find(terminator, pos);
        if (at == std::string_view::npos) {
            pos = text.size();
            return false;
        }
        pos = at + terminator.size();
        return true;
    }
    // Returns an empty view without moving when the cursor already stands on a delimiter, so a
    // caller that loops must step on by itself.
    std::string_view name() {
        std::size_t from = pos;
        while (!done() && !endsName(peek())) ++pos;
        return text.substr(from, pos - from);
    }
};

// Skips a <!DOCTYPE ...> or other declaration; an internal subset in [...] may hold '>'.
bool skipDeclaration(Cursor& c) {
    int brackets = 0;
    char quote = 0;
    for (; !c.done(); ++c.pos) {
        char ch = c.peek();
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (ch == '"' || ch == '\'') {
            quote = ch;
        } else if (ch == '[') {
            ++brackets;
        } else if (ch == ']') {
            // A surplus closing bracket is ignored; a count below zero would keep the
            // declaration's own '>' from ending it.
            if (brackets > 0) --brackets;
        } else if (ch == '>' && brackets == 0) {
            ++c.pos;
            return true;
        }
    }
    return false;
}

// Broken means the text ended, or a new '<' came, before the tag was closed; scanSvg stops there.
enum class TagEnd { Open, SelfClosed, Broken };

// Reads the attributes of a start tag up to its '>' (the cursor stands after the name).
// Attribute values may hold '>' and '/', so quotes are followed, not searched past.
TagEnd readAttributes(Cursor& c, std::vector<std::pair<std::string, std::string>>* keep) {
    // Every pass either returns or moves the cursor forward, which is what ends this loop.
    while (true) {
        c.skipSpace();
        if (c.done()) return TagEnd::Broken;
        char ch = c.peek();
        if (ch == '>') {
            ++c.pos;
            return TagEnd::Open;
        }
        if (ch == '/') {
            ++c.pos;
            if (!c.done() && c.peek() == '>') {
                ++c.pos;
                return TagEnd::SelfClosed;
            }
            continue;
        }
        if (ch == '<') return TagEnd::Broken;
        std::string_view key = c.name();
        if (key.empty()) {  // a stray '=' or similar: step over it
            ++c.pos;
            continue;
        }
        c.skipSpace();
        std::string_view value;
        // An attribute without '=' is kept with an empty value.
        if (!c.done() && c.peek() == '=') {
            ++c.pos;
            c.skipSpace();
            if (c.done()) return TagEnd::Broken;
            char quote = c.peek();
            if (quote == '"' || quote == '\'') {
                std::size_t from = ++c.pos;
                auto close = c.text.find(quote, from);
                if (close == std::string_view::npos) return TagEnd::Broken;
                value = c.text.substr(from, close - from);
                c.pos = close + 1;
            } else {
                // name() also stops at '/', so an unquoted a/b gives the value a, and b is then
                // read as an attribute of its own.
                value = c.name();  // unquoted: not XML, but read it as far as it goes
            }
        }
        if (keep) keep->emplace_back(std::string(key), std::string(value));
    }
}

}  // namespace

SvgOutline scanSvg(std::string_view svg) {
    SvgOutline out;
    // Counted apart from the cursor walk, because that walk skips comments and this count must
    // not. A comment holding one start tag adds 1 here and 0 to elementCount.
    for (std::size_t i = svg.find('<'); i != std::string_view::npos; i = svg.find('<', i + 1))
        if (i + 1 == svg.size() || (svg[i + 1] != '/' && svg[i + 1] != '!' && svg[i + 1] != '?')) ++out.possibleElements;
    Cursor c{svg};
    std::size_t depth = 0;
    bool rootSeen = false;
    while (true) {
        if (!c.skipPast("<")) break;
        if (c.done()) break;
        // Comments and CDATA are tested before the general '!' case, since skipDeclaration would
        // take an apostrophe in their text for an opening quote.
        if (c.startsWith("!--")) {
            if (!c.skipPast("-->")) break;
        } else if (c.startsWith("![CDATA[")) {
            if (!c.skipPast("]]>")) break;
        } else if (c.peek() == '?') {
            if (!c.skipPast("?>")) break;
        } else if (c.peek() == '!') {
            if (!skipDeclaration(c)) break;
        } else if (c.peek() == '/') {
            ++c.pos;
            c.name();
            // End tags are not matched by name; a surplus one leaves depth at 0 instead of
            // wrapping the unsigned count.
            if (depth > 0) --depth;
            if (!c.skipPast(">")) break;
        } else {
            std::string_view name = c.name();
            // The cursor has not moved, so when two '<' stand in a row the second is still found
            // as a possible tag.
            if (name.empty()) continue;  // a lone '<' in text
            bool isRoot = !rootSeen;
            rootSeen = true;
            ++out.elementCount;
            std::vector<std::pair<std::string, std::string>> rootAttributes;
            TagEnd end = readAttributes(c, isRoot && name == "svg" ? &rootAttributes : nullptr);
            if (end == TagEnd::Broken) {
                // The broken tag still counts as an element and a level, but its attributes are
                // dropped and hasSvgRoot stays false if it was the root.
                out.maxDepth = std::max(out.maxDepth, depth + 1);
                break;
            }
            if (isRoot && name == "svg") {
                out.hasSvgRoot = true;
                out.rootAttributes = std::move(rootAttributes);
            }
            if (end == TagEnd::Open) ++depth;
            // A self-closed element is one level deeper than its parent but leaves depth alone: a
            // root holding one self-closed child gives depth 1 and maxDepth 2.
            out.maxDepth = std::max(out.maxDepth, end == TagEnd::Open ? depth : depth + 1);
        }
    }
    return out;
}

std::optional<std::array<double, 4>> svgViewBox(const SvgOutline& outline) {
    const std::string* vb = outline.rootAttribute("viewBox");
    if (!vb) return std::nullopt;
    std::array<double, 4> v{};
    const char* p = vb->c_str();
    for (double& d : v) {
        char* e = nullptr;
        d = std::strtod(p, &e);
        // strtod leaves e at p when it finds no number, which covers both a short list and stray
        // text.
        if (e == p) return std::nullopt;
        p = e;
        while (*p == ',' || isSpace(*p)) ++p;
    }
    return v;
}

std::optional<std::pair<double, double>> svgViewSize(const SvgOutline& outline) {
    // An unreadable viewBox ends the search with no size, while a readable one with a zero or
    // negative side falls through to width and height.
    if (outline.rootAttribute("viewBox")) {
        auto v = svgViewBox(outline);
        if (!v) return std::nullopt;
        if ((*v)[2] > 0 && (*v)[3] > 0) return std::make_pair((*v)[2], (*v)[3]);
    }
    const std::string* w = outline.rootAttribute("width");
    const std::string* h = outline.rootAttribute("height");
    if (w && h) {
        // atof stops at the unit, so 120px reads as 120; text without a leading number gives 0 and
        // fails the test below.
        double ww = std::atof(w->c_str()), hh = std::atof(h->c_str());
        if (ww > 0 && hh > 0) return std::make_pair(ww, hh);
    }
    return std::nullopt;
}

}  // namespace mk

/*
 * Expands entries of a JSON symbol table into shared symbols whose frames each hold finished art
 * and child lists. A lookup by name goes through build(), which returns an entry already made or
 * reads the definition, fills the frames from its parts and then recurses into its children. The
 * small readers at the top fall back to a default on a missing or mistyped value, and the integer
 * ones also serve callers outside. withChildInit() works later, on finished symbols, and copies
 * what it changes because built symbols are shared.
 */
#include "runtime/SymbolBuilder.h"

#include <algorithm>
#include <climits>

#include "platform/package/PackageBudget.h"

#include "runtime/RoomDescription.h"

namespace mk {

namespace {

// The builder takes only what the validator let through, but it never throws on a value of
// another type: it keeps the default instead.
double num(const nlohmann::json& j, const char* key, double fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}
bool flagOf(const nlohmann::json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
int wholeOf(const nlohmann::json& j, const char* key, int fallback) { return wholeField(j, key, fallback); }
int wholeNumber(const nlohmann::json& v, int fallback) {
    // Unsigned values are tested first, since one above int64's maximum would turn negative in the
    // signed read below. 5000000000 becomes INT_MAX, while 3.0 is a float and gives the fallback.
    if (v.is_number_unsigned()) return static_cast<int>(std::min<uint64_t>(v.get<uint64_t>(), INT_MAX));
    if (!v.is_number_integer()) return fallback;
    return static_cast<int>(std::clamp<int64_t>(v.get<int64_t>(), INT_MIN, INT_MAX));
}
std::string textOf(const nlohmann::json& j, const char* key, const std::string& fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}
// [r, g, b] multipliers; anything else leaves `tint` as it is.
void readTint(const nlohmann::json& j, Tint& tint) {
    auto it = j.find("tint");
    if (it == j.end() || !it->is_array() || it->size() != 3) return;
    // All three entries are checked before the first is written, so a bad list never leaves a
    // half-changed tint.
    for (auto& v : *it)
        if (!v.is_number()) return;
    tint.r = (*it)[0].get<double>();
    tint.g = (*it)[1].get<double>();
    tint.b = (*it)[2].get<double>();
}

// One key's values, with what it leaves out carried over from the key before.
struct KeyValues {
    int frame = 1;
    Transform t;
    Tint tint;
    std::string art;
    bool tween = true;
};

// After {"frame": 5, "x": 10}, a key {"frame": 9, "alpha": 0} still has x 10. An explicit empty
// "art" is taken as given and hides the part until a later key names art again.
KeyValues readKey(const nlohmann::json& k, const KeyValues& before) {
    KeyValues v = before;
    v.frame = wholeOf(k, "frame", before.frame);
    v.t.x = num(k, "x", before.t.x);
    v.t.y = num(k, "y", before.t.y);
    v.t.scaleX = num(k, "scaleX", before.t.scaleX);
    v.t.scaleY = num(k, "scaleY", before.t.scaleY);
    v.t.rotation = num(k, "rotation", before.t.rotation);
    v.tint.alpha = num(k, "alpha", before.tint.alpha);
    readTint(k, v.tint);
    v.art = textOf(k, "art", v.art);
    // Unlike the other fields, this one is not carried over: a key that holds its values must say
    // so itself.
    v.tween = flagOf(k, "tween", true);
    return v;
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

int wholeField(const nlohmann::json& j, const char* key, int fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    return it == j.end() ? fallback : wholeNumber(*it, fallback);
}

int wholeItem(const nlohmann::json& list, size_t index, int fallback) {
    return list.is_array() && index < list.size() ? wholeNumber(list[index], fallback) : fallback;
}

Transform transformFromJson(const nlohmann::json& j) {
    Transform t;
    t.x = num(j, "x", 0);
    t.y = num(j, "y", 0);
    t.scaleX = num(j, "scaleX", 1);
    t.scaleY = num(j, "scaleY", 1);
    t.rotation = num(j, "rotation", 0);
    return t;
}

Tint tintFromJson(const nlohmann::json& j) {
    Tint tint;
    tint.alpha = num(j, "alpha", 1);
    readTint(j, tint);
    return tint;
}

// The table is kept by reference, so it has to outlive the builder.
SymbolBuilder::SymbolBuilder(const nlohmann::json& symbols, std::string artPrefix)
    : symbols_(symbols), prefix_(std::move(artPrefix)) {}

std::shared_ptr<Symbol> SymbolBuilder::get(const std::string& name) { return build(name, 0); }

std::vector<ArtPart> SymbolBuilder::staticParts(const nlohmann::json& parts) const {
    std::vector<ArtPart> out;
    if (!parts.is_array()) return out;
    for (auto& p : parts) {
        // Entries without a string "art" are dropped, so positions in the result need not match
        // those in `parts`.
        if (!p.is_object() || !p.contains("art") || !p["art"].is_string()) continue;
        out.push_back({prefix_ + p["art"].get<std::string>(), transformFromJson(p), tintFromJson(p)});
    }
    return out;
}

ChildPlacement SymbolBuilder::placement(const Placement& p) {
    ChildPlacement c;
    c.name = p.name;
    // An unknown name leaves a null symbol in the placement; unlike build(), nothing here drops
    // such a child.
    c.symbol = get(p.symbol);
    c.transform = p.transform;
    c.tint = p.tint;
    c.visible = p.visible;
    return c;
}

std::shared_ptr<Symbol> SymbolBuilder::build(const std::string& name, int depth) {
    if (auto it = built_.find(name); it != built_.end()) return it->second;
    auto found = symbols_.find(name);
    // The first symbol has depth 0, so a chain can nest 33 symbols. The null is not stored in
    // `built_`.
    if (found == symbols_.end() || !found->is_object() || depth > 32) return nullptr;
    const nlohmann::json& def = *found;
    // The room budget refuses more frames before a room is built; the clamp keeps a builder
    // that is handed an unchecked table from allocating what the number claims.
    int frames = std::clamp(wholeOf(def, "frames", 1), 1, static_cast<int>(kPackageBudget.framesPerSymbol));
    // `frames` is at least 1 here, and each frame number used below is tested or clamped to
    // 1..frames before 1 is taken off for the index.
    auto s = makeSymbol(name, frames);
    s->autoPlay = flagOf(def, "autoPlay", false);
    if (auto it = def.find("labels"); it != def.end() && it->is_object())
        for (auto& [label, f] : it->items())
            if (int at = wholeNumber(f, 0); at >= 1 && at <= frames) s->frames[at - 1].label = label;
    if (auto it = def.find("hitArea"); it != def.end() && it->is_array() && it->size() == 4 &&
                                       std::all_of(it->begin(), it->end(), [](auto& v) { return v.is_number(); }))
        s->hitArea = Rect{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>(),
                          (*it)[3].get<double>()};
    if (auto it = def.find("text"); it != def.end() && it->is_object()) {
        TextStyle style;
        style.sizePx = num(*it, "size", style.sizePx);
        style.boxW = num(*it, "w", style.boxW);
        style.boxH = num(*it, "h", style.boxH);
        style.bold = flagOf(*it, "bold", true);
        std::string align = textOf(*it, "align", "center");
        style.align = align == "left" ? TextAlign::Left : align == "right" ? TextAlign::Right : TextAlign::Center;
        std::string color = textOf(*it, "color", "#ffffff");
        // The full check keeps stoul from throwing on bad digits. "#ff8000" gives 255, 128, 0, as
        // each cast keeps the low byte of the shifted value. A malformed colour leaves the style's
        // default, whereas a missing one reads as white.
        if (color.size() == 7 && color[0] == '#' && color.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            unsigned v = std::stoul(color.substr(1), nullptr, 16);
            style.color = Rgba{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255};
        }
        s->text = style;
        s->initialText = textOf(*it, "value", "");
    }
    // Registered before the children are built, so a cycle ends instead of recursing.
    built_[name] = s;

    if (auto it = def.find("parts"); it != def.end() && it->is_array()) {
        for (auto& part : *it) {
            if (!part.is_object()) continue;
            KeyValues base;
            base.art = textOf(part, "art", "");
            std::vector<KeyValues> keys;
            if (auto k = part.find("keys"); k != part.end() && k->is_array()) {
                // Values carry over in written order, before the sort, so a key inherits from the
                // one written above it, not from the one on the nearest earlier frame.
                KeyValues before = base;
                for (auto& key : *k) {
                    before = readKey(key, before);
                    keys.push_back(before);
                }
                // Stable, so keys on the same frame stay in written order and the last written is
                // the one in force.
                std::stable_sort(keys.begin(), keys.end(),
                                 [](const KeyValues& a, const KeyValues& b) { return a.frame < b.frame; });
            }
            // The part's own position and tint count only without keys; with keys, just its "art"
            // is taken as the starting value.
            if (keys.empty()) {
                KeyValues only = base;
                only.t = transformFromJson(part);
                only.tint = tintFromJson(part);
                keys.push_back(only);
            }
            // An explicit "from" ahead of the first key shows that key's values early: with a
            // first key on 4 and "from" 1, frames 1 to 3 look like frame 4.
            int from = wholeOf(part, "from", keys.front().frame);
            int to = wholeOf(part, "to", frames);
            from = std::clamp(from, 1, frames);
            // A "to" before "from" is raised to it, so a reversed range still covers one frame.
            to = std::clamp(to, from, frames);
            // Frames rise, so the key in force only moves on: one pass over frames and keys.
            size_t k0 = 0;
            for (int f = from; f <= to; ++f) {
                while (k0 + 1 < keys.size() && keys[k0 + 1].frame <= f) ++k0;
                const KeyValues& a = keys[k0];
                KeyValues v = a;
                // The loop above stopped with the next key beyond f, so b.frame > f > a.frame and
                // the division cannot be by zero. Keys on 1 with x 0 and on 5 with x 100 give
                // frame 2 t = 0.25 and x 25. Art is not blended: it stays the earlier key's until
                // the next key's frame. After the last key its values simply hold.
                if (f > a.frame && k0 + 1 < keys.size() && a.tween) {
                    const KeyValues& b = keys[k0 + 1];
                    double t = double(f - a.frame) / double(b.frame - a.frame);
                    v.t = {lerp(a.t.x, b.t.x, t), lerp(a.t.y, b.t.y, t), lerp(a.t.scaleX, b.t.scaleX, t),
                           lerp(a.t.scaleY, b.t.scaleY, t), lerp(a.t.rotation, b.t.rotation, t)};
                    v.tint = {lerp(a.tint.alpha, b.tint.alpha, t), lerp(a.tint.r, b.tint.r, t),
                              lerp(a.tint.g, b.tint.g, t), lerp(a.tint.b, b.tint.b, t)};
                }
                if (v.art.empty()) continue;
                s->frames[f - 1].art.push_back({prefix_ + v.art, v.t, v.tint});
            }
        }
    }
    if (auto it = def.find("children"); it != def.end() && it->is_array()) {
        for (auto& c : *it) {
            if (!c.is_object() || textOf(c, "name", "").empty() || textOf(c, "symbol", "").empty()) continue;
            ChildPlacement p;
            p.name = textOf(c, "name", "");
            p.symbol = build(textOf(c, "symbol", ""), depth + 1);
            // A child whose symbol cannot be built is left out; the rest of the symbol is kept.
            if (!p.symbol) continue;
            p.transform = transformFromJson(c);
            p.tint = tintFromJson(c);
            p.visible = flagOf(c, "visible", true);
            int first = 1, last = frames;
            if (auto r = c.find("frames"); r != c.end() && r->is_array() && r->size() == 2 &&
                                           (*r)[0].is_number_integer() && (*r)[1].is_number_integer()) {
                // With 10 frames, [4, 99] becomes 4 to 10 and [8, 3] becomes 8 alone. Without a
                // valid pair the child stands on all frames.
                first = std::clamp(wholeItem(*r, 0, 1), 1, frames);
                last = std::clamp(wholeItem(*r, 1, frames), first, frames);
            }
            for (int f = first; f <= last; ++f) s->frames[f - 1].children.push_back(p);
        }
    }
    return s;
}

namespace {

// One copy per symbol and depth for the whole walk: two children of one design, or one design
// reached along two ways, share the copy, so the copies never multiply with the paths' fan-out.
using InitCopies = std::map<std::pair<const Symbol*, size_t>, SymbolPtr>;

SymbolPtr withChildInitAt(const SymbolPtr& symbol, const std::vector<std::string>& path, size_t step,
                          const ClipInit& init, InitCopies& copies) {
    // The changes go into this copy, so other placements of the shared symbol keep their children
    // as they were.
    auto copy = std::make_shared<Symbol>(*symbol);
    for (auto& frame : copy->frames)
        for (auto& child : frame.children) {
            if (child.name != path[step]) continue;
            if (step + 1 == path.size()) {
                // The earlier init is captured by value and runs first, so repeated calls on one
                // path add up in call order. It may be empty, hence the test.
                ClipInit before = child.init;
                child.init = [before, init](Clip& c) {
                    if (before) before(c);
                    init(c);
                };
                continue;
            }
            if (!child.symbol) continue;
            // The step is part of the key because the same symbol met deeper in the path is
            // searched for a different name. The reference stays valid while the recursion inserts
            // more entries, as std::map does not move its elements.
            auto& made = copies[{child.symbol.get(), step + 1}];
            if (!made) made = withChildInitAt(child.symbol, path, step + 1, init, copies);
            child.symbol = made;
        }
    return copy;
}

}  // namespace

SymbolPtr withChildInit(const SymbolPtr& symbol, const std::vector<std::string>& path, ClipInit init) {
    // With nothing to change the caller gets the same pointer back, not a copy.
    if (!symbol || path.empty()) return symbol;
    InitCopies copies;
    return withChildInitAt(symbol, path, 0, init, copies);
}

}  // namespace mk

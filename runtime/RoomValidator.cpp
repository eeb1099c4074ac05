/*
 * Checks a description that has already been read for what only the whole room can show: that
 * every symbol is well formed and none contains itself, and that views, icons, rules, clicks and
 * clips refer to things that exist. checkRoom makes one Validator and runs its passes in turn;
 * each adds to the same error list and goes on after a failure. Effect lists and conditions are
 * handed to checkEffects and checkCondition together with the shared `env`. Clip kinds check their
 * own data and ask about the room through Check, which answers from the same Validator.
 */
#include "runtime/RoomValidator.h"

#include <algorithm>
#include <functional>
#include <map>

#include "platform/display/ChildPath.h"
#include "platform/package/PackageBudget.h"
#include "platform/package/UntrustedText.h"
#include "runtime/Effects.h"
#include "runtime/RoomContext.h"
#include "runtime/RoomDescription.h"
#include "runtime/kinds/ClipKind.h"
#include "runtime/SymbolPaths.h"

namespace mk {

namespace {

using json = nlohmann::json;

std::string q(const std::string& s) { return quotedName(s); }

// The package budget's frame limit: the builder never makes more frames than this.
constexpr int kMaxSymbolFrames = static_cast<int>(kPackageBudget.framesPerSymbol);

// An integer from `low` to `high`; a number outside int's range is outside, not wrapped into it.
bool wholeIn(const json& v, int64_t low, int64_t high) {
    // Non-negative numbers from a parsed file are stored unsigned. They are compared with `high`
    // as uint64_t first, and cast to int64_t only once known to be small enough, so the cast
    // cannot wrap. With a range of 1 to 100, 4294967297 fails, although it would turn into 1 in a
    // 32-bit int. `high` must not be negative.
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(high) && static_cast<int64_t>(v.get<uint64_t>()) >= low;
    // Reached by negative and other signed integers; a float such as 2.0 gives false.
    return v.is_number_integer() && v.get<int64_t>() >= low && v.get<int64_t>() <= high;
}

// Built with braces in the order of its members, so their order matters to checkRoom and
// checkPickUp. It refers to the room and the kinds without owning them, and both must outlive it.
struct Validator {
    const RoomDescription& room;
    const ClipKindRegistry& kinds;
    // Null turns off the lookup of art ids.
    const std::set<std::string>* artIds;
    std::vector<std::string> errors;
    // Filled in from `room`, which is declared above it and so is already bound. The braces that
    // create a Validator leave it out.
    EffectCheckEnv env{&room, &room.symbols};

    void fail(const std::string& element, const std::string& what) { errors.push_back(element + ": " + what); }
    // For checkers that return messages without knowing which element they were called for.
    void failAll(const std::string& element, const std::vector<std::string>& whats) {
        for (auto& w : whats) fail(element, w);
    }

    // An entry that is no object counts as missing. contains() must come first, since operator[]
    // on a const object requires the key to exist.
    bool symbolExists(const std::string& s) const { return room.symbols.contains(s) && room.symbols[s].is_object(); }
    // Frames count from 1, so 0 is free to mean that there is no such symbol.
    int framesOfSymbol(const std::string& s) const {
        return symbolExists(s) ? declaredFrames(room.symbols[s]) : 0;
    }
    // The symbol reached by `path` below `symbol` ("" is the symbol itself), "" when none.
    std::string below(const std::string& symbol, const std::string& path) const {
        return symbolBelow(room.symbols, symbol, path).symbol;
    }
    // Finds the symbol that a path from a view leads to. For "holder/mirror" the view's child
    // "holder" gives the starting symbol and below() follows "mirror" from there; for "side1" the
    // rest is "" and the child's own symbol is the answer. An unknown view or first child gives
    // "".
    std::string onView(const std::string& view, const std::string& path) const {
        const ViewDesc* v = room.view(view);
        if (!v) return {};
        const auto [first, rest] = splitChildPath(path);
        for (auto& c : v->children)
            if (c.name == first) return below(c.symbol, rest.value_or(""));
        return {};
    }

    void art(const std::string& id, const std::string& element) {
        if (artIds && !artIds->count(id)) fail(element, "unknown art " + q(id));
    }
    // Reports a part without a usable "art" id once and skips its other fields.
    void staticArt(const json& parts, const std::string& element) {
        for (size_t i = 0; i < parts.size(); ++i) {
            const json& p = parts[i];
            std::string el = element + ": art part " + std::to_string(i + 1);
            if (!p.is_object() || !p.contains("art") || !p["art"].is_string()) {
                fail(el, "needs an \"art\" id");
                continue;
            }
            art(p["art"].get<std::string>(), el);
            looks(p, el);
        }
    }
    // Placement and colour fields of an art part, a key or a symbol's child.
    void looks(const json& j, const std::string& element) {
        // The reader makes the same tests for placements. These fields are in JSON that it passes
        // on unread, so they are tested here.
        for (const char* k : {"x", "y", "scaleX", "scaleY", "rotation", "alpha"})
            if (j.contains(k) && !j[k].is_number()) fail(element, q(k) + " must be a number");
        if (j.contains("tint") && !(j["tint"].is_array() && j["tint"].size() == 3 &&
                                    std::all_of(j["tint"].begin(), j["tint"].end(),
                                                [](const json& v) { return v.is_number(); })))
            fail(element, "\"tint\" must be three numbers");
    }
    void textStyle(const json& t, const std::string& element) {
        std::string el = element + ": text";
        if (!t.is_object()) return fail(el, "must be an object");
        for (const char* k : {"size", "w", "h"})
            if (t.contains(k) && !t[k].is_number()) fail(el, q(k) + " must be a number");
        if (t.contains("bold") && !t["bold"].is_boolean()) fail(el, "\"bold\" must be true or false");
        // JSON values compare by type as well as content, so an "align" that is no string equals
        // none of the three and is reported without a test of its own.
        if (t.contains("align") && t["align"] != "left" && t["align"] != "center" && t["align"] != "right")
            fail(el, "\"align\" is \"left\", \"center\" or \"right\"");
        if (t.contains("value") && !t["value"].is_string()) fail(el, "\"value\" must be a string");
        if (t.contains("value") && t["value"].is_string()) {
            // Counts bytes, not characters: "é" takes two in UTF-8. get_ref reads the length
            // without copying what may be a very long string.
            const size_t bytes = t["value"].get_ref<const std::string&>().size();
            if (bytes > kPackageBudget.textBytesPerField)
                fail(el, overLimit("\"value\" of " + std::to_string(bytes) + " bytes", kPackageBudget.textBytesPerField,
                                   "bytes per text field"));
        }
        if (t.contains("color")) {
            const json& c = t["color"];
            // The length is tested before the first character is read. "#1a2B3c" passes; "#12345g"
            // has seven characters too but fails on the "g", which the search from index 1 finds.
            bool hex = c.is_string() && c.get<std::string>().size() == 7 && c.get<std::string>()[0] == '#' &&
                       c.get<std::string>().find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (!hex) fail(el, "\"color\" must be \"#rrggbb\"");
        }
    }
    void placementSymbol(const Placement& p, const std::string& element) {
        // An empty symbol is let through: a title without "play_btn" leaves its play button with
        // one.
        if (!p.symbol.empty() && !symbolExists(p.symbol)) fail(element, "unknown symbol " + q(p.symbol));
    }

    void symbols() {
        for (auto& [name, s] : room.symbols.items()) {
            std::string el = "symbol " + q(name);
            if (!s.is_object()) {
                fail(el, "must be an object");
                continue;
            }
            // Keys that start with an underscore are the author's notes, here as in the rest of
            // the description.
            for (auto& [k, v] : s.items())
                if (k.rfind("_", 0) != 0 && k != "frames" && k != "labels" && k != "hitArea" && k != "autoPlay" &&
                    k != "text" && k != "parts" && k != "children")
                    fail(el, "unknown field " + q(k));
            // The rest of the symbol is skipped on failure, because the ranges below are all
            // measured against this number.
            if (s.contains("frames") && !wholeIn(s["frames"], 1, kMaxSymbolFrames)) {
                fail(el, "\"frames\" must be a whole number from 1 to " + std::to_string(kMaxSymbolFrames));
                continue;
            }
            if (s.contains("autoPlay") && !s["autoPlay"].is_boolean()) fail(el, "\"autoPlay\" must be true or false");
            if (s.contains("text")) textStyle(s["text"], el);
            // The conversion is sound because the test above let only whole numbers within the
            // limit through. A symbol without "frames" has one frame.
            int frames = s.value("frames", 1);
            // Used for labels, parts, keys and children alike. With 4 frames, a key at frame 5 is
            // reported as outside frames 1 to 4, and so are 0 and 2.5.
            auto inRange = [&](const json& f, const std::string& where) {
                if (!wholeIn(f, 1, frames))
                    fail(el, where + " frame " + describeJson(f) + " is outside frames 1 to " + std::to_string(frames));
            };
            if (s.contains("labels")) {
                if (!s["labels"].is_object()) fail(el, "\"labels\" must map labels to frames");
                else
                    for (auto& [label, f] : s["labels"].items()) inRange(f, "label " + q(label));
            }
            // The order matters: size and elements are looked at only once the value is known to
            // be an array.
            if (s.contains("hitArea") &&
                !(s["hitArea"].is_array() && s["hitArea"].size() == 4 &&
                  std::all_of(s["hitArea"].begin(), s["hitArea"].end(), [](const json& v) { return v.is_number(); })))
                fail(el, "\"hitArea\" must be [x, y, w, h]");
            // value() returns a copy, which the loop keeps alive until it ends; a symbol without
            // "parts" gives an empty array and no rounds.
            for (auto& p : s.value("parts", json::array())) {
                if (!p.is_object()) {
                    fail(el, "an art part must be an object");
                    continue;
                }
                if (p.contains("art")) {
                    if (!p["art"].is_string()) fail(el, "\"art\" must be an art id");
                    else art(p["art"].get<std::string>(), el);
                } else if (!p.contains("keys")) {
                    // A part may do without "art" when it has "keys", since a key can name its own
                    // art.
                    fail(el, "an art part needs \"art\"");
                }
                if (p.contains("from")) inRange(p["from"], "part \"from\"");
                if (p.contains("to")) inRange(p["to"], "part \"to\"");
                looks(p, el);
                if (p.contains("keys") && !p["keys"].is_array()) fail(el, "\"keys\" must be a list");
                for (auto& k : p.value("keys", json::array())) {
                    // The other checks of a key are skipped when it has no frame.
                    if (!k.is_object() || !k.contains("frame")) {
                        fail(el, "a key needs its \"frame\"");
                        continue;
                    }
                    inRange(k["frame"], "key");
                    looks(k, el + ": key");
                    if (k.contains("tween") && !k["tween"].is_boolean()) fail(el, "a key's \"tween\" must be true or false");
                    if (k.contains("art")) {
                        if (k["art"].is_string()) art(k["art"].get<std::string>(), el);
                        else fail(el, "a key's \"art\" must be an art id");
                    }
                }
            }
            for (auto& c : s.value("children", json::array())) {
                // A child that is no object is read as two empty strings, so the one test below
                // covers it together with a missing name or symbol.
                std::string cname = c.is_object() ? c.value("name", std::string()) : std::string();
                std::string cel = el + ": child " + q(cname);
                std::string sym = c.is_object() ? c.value("symbol", std::string()) : std::string();
                if (cname.empty() || sym.empty()) {
                    fail(el, "a child needs \"name\" and \"symbol\"");
                    continue;
                }
                // An unknown symbol does not end the checks of this child; its placement fields
                // and frames are still looked at.
                if (!symbolExists(sym)) fail(cel, "unknown symbol " + q(sym));
                looks(c, cel);
                if (c.contains("visible") && !c["visible"].is_boolean()) fail(cel, "\"visible\" must be true or false");
                if (auto r = c.find("frames"); r != c.end()) {
                    if (!r->is_array() || r->size() != 2) fail(cel, "\"frames\" must be [first, last]");
                    else {
                        inRange((*r)[0], "child");
                        inRange((*r)[1], "child");
                    }
                }
            }
        }
        // A symbol that contains itself would never finish building. Walked with a stack of
        // its own, since a package may chain thousands of symbols.
        if (auto cycle = firstCyclicSymbol()) fail("symbol " + q(*cycle), "contains itself");
    }

    // Depth-first walk over the links from symbols to their children. Open marks a symbol on the
    // path now being walked, Done one whose children have all been followed. Meeting an Open
    // symbol closes a loop: with a holding b and b holding a, the walk opens a, then b, and finds
    // a still Open. Meeting a Done one is harmless: when b and c both hold d, the second visit
    // passes over it. Each symbol is expanded at most once, so shared symbols do not multiply the
    // work.
    std::optional<std::string> firstCyclicSymbol() const {
        // Unseen must stay first: marks[...] creates missing entries with the value 0.
        enum Mark { Unseen, Open, Done };
        std::map<std::string, Mark> marks;
        // Returns a reference into the room or to the static empty array, so nothing is copied at
        // each step. The symbol must exist, which the walk tests before it pushes a name.
        auto childSymbols = [&](const std::string& n) -> const json& {
            static const json none = json::array();
            const json& s = room.symbols[n];
            auto it = s.find("children");
            return it != s.end() && it->is_array() ? *it : none;
        };
        for (auto& [root, unused] : room.symbols.items()) {
            if (marks[root] != Unseen || !symbolExists(root)) continue;
            // Each entry: a symbol and how many of its children have been looked at.
            std::vector<std::pair<std::string, size_t>> stack{{root, 0}};
            marks[root] = Open;
            while (!stack.empty()) {
                // Both names refer into the top entry of the stack. The emplace_back below may
                // move the entries, so neither may be used after it.
                auto& [name, next] = stack.back();
                const json& children = childSymbols(name);
                if (next == children.size()) {
                    marks[name] = Done;
                    stack.pop_back();
                    continue;
                }
                // The position moves on before the child is pushed, so the walk resumes with the
                // next child when it comes back to this entry.
                const json& c = children[next++];
                if (!c.is_object() || !c.contains("symbol") || !c["symbol"].is_string()) continue;
                std::string child = c["symbol"].get<std::string>();
                // Links to unknown symbols are passed over here, as symbols() reports them itself.
                if (!symbolExists(child)) continue;
                Mark& m = marks[child];
                if (m == Open) return root;
                if (m == Unseen) {
                    // Marked when pushed, so that a child pointing back to it finds it Open.
                    m = Open;
                    stack.emplace_back(std::move(child), 0);
                }
            }
        }
        return std::nullopt;
    }

    // The label that frame order demands at index `i`: first the hubs, then the gate, then the
    // close-ups. With 2 hubs the sequence is img1, img2, gate, img3, img4. The gate uses up an
    // index but no number, which is why the last case uses `i` and not `i + 1`.
    std::string expectedLabel(size_t i) const {
        size_t h = static_cast<size_t>(room.hubs);
        if (i < h) return "img" + std::to_string(i + 1);
        if (i == h) return "gate";
        return "img" + std::to_string(i);
    }

    void views() {
        std::set<std::string> seen;
        for (size_t i = 0; i < room.views.size(); ++i) {
            const ViewDesc& v = room.views[i];
            std::string el = "view " + std::to_string(i + 1) + " (" + q(v.label) + ")";
            std::string want = expectedLabel(i);
            // The label is compared by position, so a view that is missing or out of place shifts
            // the ones behind it, and they are reported too.
            if (v.label != want) fail(el, "frame " + std::to_string(v.frame) + " must be " + q(want));
            // The kind follows from the position as well: the first `hubs` entries must be hubs
            // and the next one the gate.
            bool hubSlot = i < static_cast<size_t>(room.hubs), gateSlot = i == static_cast<size_t>(room.hubs);
            if (hubSlot && v.kind != ViewKind::Hub) fail(el, "must be a hub");
            if (gateSlot && v.kind != ViewKind::Gate) fail(el, "must be the gate");
            if (!hubSlot && !gateSlot && (v.kind == ViewKind::Hub || v.kind == ViewKind::Gate))
                fail(el, "a close-up must be of kind closeup, clue or unreachable");
            // "sets" and the clue kind belong together: a clue view needs a valid progress flag,
            // and any other view must have none.
            if (v.kind == ViewKind::Clue && !RoomContext::isProgressFlag(v.arming))
                fail(el, "a clue view \"sets\" a flag of hit..hit62");
            if (v.kind != ViewKind::Clue && !v.arming.empty()) fail(el, "only a clue view sets a flag");
            staticArt(v.art, el);
            std::set<std::string> names;
            for (size_t c = 0; c < v.children.size(); ++c) {
                const Placement& p = v.children[c];
                std::string cel = el + ": child " + q(p.name);
                placementSymbol(p, cel);
                // Lookups by name stop at the first match, so a second child of the same name
                // could not be reached by hotspots, rules or clips.
                if (!names.insert(p.name).second) fail(cel, "stands twice on the view");
                if (room.icon(p.name)) fail(cel, "has the name of an icon");
            }
            // A hotspot joins two views: its name must be a child of this one, and its target a
            // view of the room.
            for (auto& h : v.hotspots) {
                std::string hel = el + ": hotspot " + q(h.name);
                if (!v.standsOn(h.name)) fail(hel, "does not stand on view " + q(v.label));
                if (!room.view(h.to)) fail(hel, "leads to unknown view " + q(h.to));
                failAll(hel, checkCondition(h.hideWhen, v.label, env));
            }
            for (auto& p : v.pickUps) pickUp(p, v.label, el + ": pick-up " + q(p.name), true);
            failAll(el + ": restore", checkEffects(v.restore, v.label, env));
        }
    }

    // Shared by the pick-ups of a view and those inside a clip's data. With `onView` the name must
    // be a child of `view`, and `view` must exist, because the lookup is dereferenced; views()
    // passes the label of a view it is just checking. Without it, `view` is not looked up.
    void pickUp(const PickUpSpec& p, const std::string& view, const std::string& el, bool onView) {
        if (onView && !room.view(view)->standsOn(p.name)) fail(el, "does not stand on view " + q(view));
        if (!room.icon(p.icon)) fail(el, "unknown icon " + q(p.icon));
        if (!RoomContext::isTakenFlag(p.taken)) fail(el, q(p.taken) + " is no TakenFlag (itmtaken..itmtaken35)");
        for (auto& h : p.hides)
            if (!room.icon(h)) fail(el, "hides unknown icon " + q(h));
        // Two steps with two messages: the name must be one of the known counters, and the room
        // must list it. With only "countNum" listed, a pick-up that uses "countNum1" gets the
        // second message.
        if (!p.counter.empty() && p.counter != "countNum" && p.counter != "countNum1")
            fail(el, "unknown counter " + q(p.counter));
        else if (!p.counter.empty() && !hasCounter(p.counter))
            fail(el, "counter " + q(p.counter) + " is not one of the room's \"counters\"");
    }

    // A counted step needs the counter's text field, which only a listed counter has.
    bool hasCounter(const std::string& name) const {
        for (auto& c : room.counters)
            if (c.name == name) return true;
        return false;
    }

    // Covers what belongs to no single view: controls, icons, counters, and the title and end
    // pictures.
    void persistent() {
        static const std::set<std::string> controlNames = {"closebtn", "downbtn", "gateicon", "leftbtn", "rightbtn"};
        for (size_t i = 0; i < room.controls.size(); ++i) {
            const Placement& c = room.controls[i];
            std::string el = "control " + std::to_string(i + 1) + " (" + q(c.name) + ")";
            if (!controlNames.count(c.name)) fail(el, "unknown control (closebtn, downbtn, gateicon, leftbtn, rightbtn)");
            placementSymbol(c, el);
        }
        std::set<std::string> names;
        for (size_t i = 0; i < room.icons.size(); ++i) {
            const IconDesc& icon = room.icons[i];
            std::string el = "icon " + std::to_string(i + 1) + " (" + q(icon.placement.name) + ")";
            if (!names.insert(icon.placement.name).second) fail(el, "is listed twice");
            placementSymbol(icon.placement, el);
            // An icon that examines must lead to an existing view that is neither a hub nor the
            // gate.
            if (!icon.examine.empty()) {
                const ViewDesc* v = room.view(icon.examine);
                if (!v) fail(el, "examines unknown view " + q(icon.examine));
                else if (v->kind == ViewKind::Hub || v->kind == ViewKind::Gate)
                    fail(el, "an ExamineIcon opens a close-up, not " + q(icon.examine));
            }
        }
        for (size_t i = 0; i < room.counters.size(); ++i) {
            const CounterDesc& c = room.counters[i];
            std::string el = "counter " + std::to_string(i + 1) + " (" + q(c.name) + ")";
            if (c.name != "countNum" && c.name != "countNum1") fail(el, "unknown counter (countNum, countNum1)");
            // Compares with earlier entries only, so the first of two equal counters is not
            // reported.
            for (size_t k = 0; k < i; ++k)
                if (room.counters[k].name == c.name) fail(el, "is listed twice");
            placementSymbol(c.text, el);
        }
        staticArt(room.title.art, "title");
        placementSymbol(room.title.playButton, "title: play_btn");
        staticArt(room.endArt, "end");
    }

    void rules() {
        // Maps each chain name to the view of the first rule that used it.
        std::map<std::string, std::string> chainView;
        for (size_t i = 0; i < room.dropRules.size(); ++i) {
            const DropRuleDesc& r = room.dropRules[i];
            std::string el = "drop rule " + std::to_string(i + 1) + " (view " + q(r.view) + ")";
            const ViewDesc* v = room.view(r.view);
            if (!v) {
                fail(el, "unknown view " + q(r.view));
                // The checks below need the view, so a rule with an unknown one gets this message
                // alone.
                continue;
            }
            // The whole target is compared with the view's direct children, whereas a click below
            // may give a path.
            if (!v->standsOn(r.target)) fail(el, "target " + q(r.target) + " does not stand on view " + q(r.view));
            for (auto& icon : r.icons) {
                const IconDesc* d = room.icon(icon);
                if (!d) fail(el, "unknown icon " + q(icon));
                else if (!d->examine.empty()) fail(el, "the ExamineIcon " + q(icon) + " cannot be dropped");
            }
            failAll(el + ": when", checkCondition(r.when, r.view, env));
            // Changed on a copy, so that the drop-rule setting does not carry over to clicks,
            // restores and clips, which use the shared `env`.
            EffectCheckEnv dropEnv = env;
            dropEnv.dropRule = true;
            failAll(el, checkEffects(r.effects, r.view, dropEnv));
            if (!r.chain.empty()) {
                // emplace leaves an existing entry alone, so the first rule decides the chain's
                // view. If a chain starts on img1 and a later rule on img2 names it, the later
                // rule is reported.
                auto [it, fresh] = chainView.emplace(r.chain, r.view);
                if (!fresh && it->second != r.view)
                    fail(el, "chain " + q(r.chain) + " belongs to view " + q(it->second));
            }
        }
        for (size_t i = 0; i < room.clicks.size(); ++i) {
            const ClickDesc& c = room.clicks[i];
            std::string el = "click " + std::to_string(i + 1) + " (view " + q(c.view) + ")";
            const ViewDesc* v = room.view(c.view);
            if (!v) {
                fail(el, "unknown view " + q(c.view));
                continue;
            }
            // A click target may be a path: its first part must stand on the view, and the rest
            // must lead to a symbol below that child.
            std::string first = splitChildPath(c.target).first;
            if (!v->standsOn(first) || onView(c.view, c.target).empty())
                fail(el, "target " + q(c.target) + " does not stand on view " + q(c.view));
            failAll(el, checkEffects(c.effects, c.view, env));
        }
    }

    // What a clip kind may ask about the room while it checks its data. It holds references to the
    // Validator and to one instance, and clips() creates it for a single validate call, so a kind
    // must not keep it.
    struct Check : KindCheck {
        const Validator& v;
        const ClipInstanceDesc& inst;
        std::string instanceSymbol;
        Check(const Validator& val, const ClipInstanceDesc& i, std::string sym) : v(val), inst(i), instanceSymbol(std::move(sym)) {}
        bool isProgressFlag(const std::string& n) const override { return RoomContext::isProgressFlag(n); }
        bool isTakenFlag(const std::string& n) const override { return RoomContext::isTakenFlag(n); }
        bool isIcon(const std::string& n) const override { return v.room.icon(n) != nullptr; }
        bool isView(const std::string& l) const override { return v.room.view(l) != nullptr; }
        const std::string& view() const override { return inst.view; }
        // `path` starts at the instance's own symbol. The answer is 0 when the instance has no
        // symbol, as for a kind that does not stand on a view, or when the path leads nowhere.
        int framesOf(const std::string& path) const override {
            if (instanceSymbol.empty()) return 0;
            std::string s = v.below(instanceSymbol, path);
            return s.empty() ? 0 : v.framesOfSymbol(s);
        }
        // Here the path starts at the named view, so a kind can ask about clips other than its
        // own.
        int framesOnView(const std::string& view, const std::string& path) const override {
            std::string s = v.onView(view, path);
            return s.empty() ? 0 : v.framesOfSymbol(s);
        }
        // Gives 0 when the symbol or the label is missing; symbols() demands label frames of at
        // least 1, so 0 cannot be mistaken for one.
        int frameOfLabel(const std::string& path, const std::string& label) const override {
            std::string s = instanceSymbol.empty() ? "" : v.below(instanceSymbol, path);
            if (s.empty()) return 0;
            const json& sym = v.room.symbols[s];
            if (!sym.contains("labels") || !sym["labels"].contains(label)) return 0;
            return sym["labels"][label].get<int>();
        }
        // Takes the messages by value and changes its own copy. `where` names the place inside the
        // clip's data, and clips() puts the clip itself in front of that.
        std::vector<std::string> prefixed(std::vector<std::string> e, const std::string& where) const {
            for (auto& m : e) m = where + ": " + m;
            return e;
        }
        std::vector<std::string> checkEffects(const json& list, const std::string& where) const override {
            // The mk:: is needed: inside this class the plain name finds the member function,
            // which takes other arguments.
            return prefixed(mk::checkEffects(list, inst.view, v.env), where);
        }
        std::vector<std::string> checkCondition(const json& c, const std::string& where) const override {
            return prefixed(mk::checkCondition(c, inst.view, v.env), where);
        }
        std::vector<std::string> checkPickUp(const json& p, const std::string& where) const override {
            auto offer = PickUpSpec::fromJson(p);
            if (!offer) return {where + ": a pick-up needs \"name\", \"icon\" and \"taken\""};
            // `v` is const and the messages have to be returned, so a second Validator with an
            // empty list does the check. The false means that the name is not looked up among the
            // view's children.
            Validator copy{v.room, v.kinds, v.artIds, {}};
            copy.pickUp(*offer, inst.view, where, false);
            return copy.errors;
        }
    };

    void clips() {
        for (size_t i = 0; i < room.clips.size(); ++i) {
            const ClipInstanceDesc& c = room.clips[i];
            std::string el = "clip " + std::to_string(i + 1) + " (" + q(c.name) + " on view " + q(c.view) + ")";
            const ClipKind* kind = kinds.find(c.kind);
            if (!kind) {
                fail(el, "unknown kind " + q(c.kind));
                continue;
            }
            if (!room.view(c.view)) {
                fail(el, "unknown view " + q(c.view));
                continue;
            }
            // Stays empty for kinds that do not stand on a view; framesOf and frameOfLabel then
            // answer 0.
            std::string sym;
            if (kind->standsOnView) {
                // The name may be a path from the view, such as "holder/mirror", and must lead to
                // a symbol.
                sym = onView(c.view, c.name);
                if (sym.empty()) {
                    fail(el, q(c.name) + " does not stand on view " + q(c.view));
                    continue;
                }
            }
            for (size_t j = 0; j < i; ++j)
                if (room.clips[j].view == c.view && room.clips[j].name == c.name)
                    fail(el, "is given twice");
            // A kind without a validate function has its fields accepted as they are.
            if (kind->validate) {
                Check check(*this, c, sym);
                failAll(el, kind->validate(c.data, check));
            }
        }
    }
};

}  // namespace

// Returns every problem, or an empty list for a sound room. The order of the passes decides which
// one parseRoomDescription shows, since it takes the first: a broken symbol comes before the views
// and clips that use it.
std::vector<std::string> checkRoom(const RoomDescription& room, const ClipKindRegistry& kinds,
                                   const std::set<std::string>* artIds) {
    Validator v{room, kinds, artIds, {}};
    v.symbols();
    v.persistent();
    v.views();
    v.rules();
    v.clips();
    return v.errors;
}

}  // namespace mk

#include "runtime/RoomBudget.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "platform/display/ChildPath.h"
#include "platform/package/UntrustedText.h"
#include "runtime/SymbolBuilder.h"

namespace mk {

namespace {

using json = nlohmann::json;

const json& listOf(const json& j, const char* key) {
    static const json empty = json::array();
    if (!j.is_object()) return empty;
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

std::string textIn(const json& j, const char* key) {
    if (!j.is_object()) return {};
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A symbol's frame count as written, without narrowing: a count beyond the limit must be seen
// as such, not as whatever it wraps to.
int64_t framesAsWritten(const json& def) {
    auto it = def.find("frames");
    if (it == def.end()) return 1;
    if (it->is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX));
    if (it->is_number_integer()) return it->get<int64_t>();
    return 1;
}

class Measure {
public:
    Measure(const json& room, const PackageBudget& budget, RoomMeasure& out)
        : room_(room), budget_(budget), out_(out) {}

    void run() {
        if (!room_.is_object()) return;
        if (!symbols() || !levelRoot() || !roomClip() || !clipPaths()) return;
        shownAtOnce();
    }

private:
    bool fail(const std::string& element, const std::string& what) {
        out_.problem = element + ": " + what;
        return false;
    }
    bool add(uint64_t entries, const std::string& element) {
        out_.expandedChildren += entries;
        if (out_.expandedChildren <= budget_.expandedChildren) return true;
        return fail(element, overLimit("the room's symbols expand to more", budget_.expandedChildren,
                                       "children in total once frames are expanded"));
    }
    bool framePlacements(uint64_t count, const std::string& element) {
        out_.mostPlacementsOnAFrame = std::max(out_.mostPlacementsOnAFrame, count);
        if (count <= budget_.placementsPerFrame) return true;
        return fail(element, overLimit(std::to_string(count) + " placements", budget_.placementsPerFrame,
                                       "placements per frame"));
    }

    // Each symbol once, as the builder expands it: every frame, and each art part and child
    // on every frame of its span (the builder's own clamps, so the count is what it makes).
    bool symbols() {
        auto it = room_.find("symbols");
        if (it == room_.end() || !it->is_object()) return true;
        out_.symbols = it->size();
        if (out_.symbols > budget_.symbols)
            return fail("room", overLimit(std::to_string(out_.symbols) + " symbols", budget_.symbols, "symbols"));
        for (auto& [name, def] : it->items()) {
            if (!def.is_object()) continue;
            const std::string el = "symbol " + quotedName(name);
            const int64_t written = framesAsWritten(def);
            if (written > budget_.framesPerSymbol)
                return fail(el, "\"frames\" must be a whole number from 1 to " + std::to_string(budget_.framesPerSymbol) +
                                    " (" + overLimit(std::to_string(written) + " frames",
                                                     static_cast<uint64_t>(budget_.framesPerSymbol), "frames per symbol") +
                                    ")");
            const int frames = static_cast<int>(std::max<int64_t>(1, written));
            out_.longestSymbolFrames = std::max<int64_t>(out_.longestSymbolFrames, frames);
            // Placements starting (+1) and ending (-1) at each frame: bounded by the frame limit.
            std::vector<int64_t> starts(static_cast<size_t>(frames) + 1, 0);
            uint64_t entries = static_cast<uint64_t>(frames);
            std::vector<Span>& spans = spans_[name];
            spans.clear();
            auto stand = [&](int first, int last, std::string childSymbol = {}) {
                ++starts[first - 1];
                --starts[last];
                entries += static_cast<uint64_t>(last - first + 1);
                spans.push_back({first, last, std::move(childSymbol)});
            };
            spanFrames_[name] = frames;
            for (auto& part : listOf(def, "parts")) {
                if (!part.is_object()) continue;
                int firstKey = 1;
                if (auto keys = part.find("keys"); keys != part.end() && keys->is_array() && !keys->empty()) {
                    int carried = 1;
                    firstKey = INT32_MAX;
                    for (auto& key : *keys) {
                        carried = wholeField(key, "frame", carried);
                        firstKey = std::min(firstKey, carried);
                    }
                }
                int from = std::clamp(wholeField(part, "from", firstKey), 1, frames);
                int to = std::clamp(wholeField(part, "to", frames), from, frames);
                stand(from, to);
            }
            for (auto& child : listOf(def, "children")) {
                const std::string childName = textIn(child, "name"), childSymbol = textIn(child, "symbol");
                if (childName.empty() || childSymbol.empty()) continue;
                auto span = childFrames(child, frames);
                stand(span.first, span.second, childSymbol);
                if (auto& known = childSymbols_[{name, childName}];
                    std::find(known.begin(), known.end(), childSymbol) == known.end())
                    known.push_back(childSymbol);
            }
            int64_t standing = 0;
            for (int f = 0; f < frames; ++f) {
                standing += starts[static_cast<size_t>(f)];
                if (!framePlacements(static_cast<uint64_t>(standing), el + ": frame " + std::to_string(f + 1)))
                    return false;
            }
            shallow_[name] = entries;
            if (!add(entries, el)) return false;
        }
        return true;
    }

    static std::pair<int, int> childFrames(const json& child, int frames) {
        auto r = child.find("frames");
        if (r == child.end() || !r->is_array() || r->size() != 2 || !(*r)[0].is_number_integer() ||
            !(*r)[1].is_number_integer())
            return {1, frames};
        int first = std::clamp(wholeItem(*r, 0, 1), 1, frames);
        int last = std::clamp(wholeItem(*r, 1, frames), first, frames);
        return {first, last};
    }

    uint64_t shallowOf(const std::string& symbol) const {
        auto it = shallow_.find(symbol);
        return it == shallow_.end() ? 0 : it->second;
    }

    // Three frames, the backdrop on each, the title's and the end's art, the play button and
    // the room clip.
    bool levelRoot() {
        const json* title = room_.contains("title") ? &room_["title"] : nullptr;
        const json* end = room_.contains("end") ? &room_["end"] : nullptr;
        uint64_t titleArt = title ? listOf(*title, "art").size() : 0, endArt = end ? listOf(*end, "art").size() : 0;
        if (!framePlacements(titleArt + 2, "title") || !framePlacements(endArt + 1, "end")) return false;
        return add(3 + 3 + titleArt + endArt + 2, "title");
    }

    // One frame per view after the first; what stands on every frame (controls, counters,
    // icons) is copied into each of them, and each view child's symbol is copied for it.
    bool roomClip() {
        const json& views = listOf(room_, "views");
        const uint64_t frames = 1 + views.size();
        if (frames > static_cast<uint64_t>(budget_.framesPerSymbol))
            return fail("room", overLimit(std::to_string(views.size()) + " views (a frame each)",
                                          static_cast<uint64_t>(budget_.framesPerSymbol), "frames per symbol"));
        const uint64_t always =
            listOf(room_, "controls").size() + listOf(room_, "counters").size() + listOf(room_, "icons").size();
        if (!framePlacements(always, "room") || !add(frames + always, "room")) return false;
        for (size_t i = 0; i < views.size(); ++i) {
            const json& view = views[i];
            const std::string el = "view " + std::to_string(i + 1);
            const json& children = listOf(view, "children");
            const uint64_t standing = listOf(view, "art").size() + children.size() + always;
            if (!framePlacements(standing, el) || !add(standing, el)) return false;
            const std::string label = textIn(view, "label");
            for (auto& child : children) {
                const std::string symbol = textIn(child, "symbol");
                if (!add(shallowOf(symbol), el)) return false;
                if (!label.empty()) viewChildren_[{label, textIn(child, "name")}] = symbol;
            }
        }
        return true;
    }

    // A clip instance reached by a path ("holder/mirror") gets copies of the symbols along
    // the path: the view child's, then each distinct symbol of the children the path names.
    bool clipPaths() {
        const json& clips = listOf(room_, "clips");
        for (size_t i = 0; i < clips.size(); ++i) {
            const auto [first, rest] = splitChildPath(textIn(clips[i], "name"));
            if (!rest) continue;
            auto top = viewChildren_.find({textIn(clips[i], "view"), first});
            if (top == viewChildren_.end()) continue;
            const std::string el = "clip " + std::to_string(i + 1);
            if (!add(shallowOf(top->second), el)) return false;
            std::set<std::string> level{top->second};
            bool within = walkChildPath(*rest, [&](std::string_view step) {
                std::set<std::string> below;
                for (const std::string& symbol : level) {
                    auto found = childSymbols_.find({symbol, std::string(step)});
                    if (found == childSymbols_.end()) continue;
                    for (const std::string& child : found->second) {
                        if (!add(shallowOf(child), el)) return false;
                        below.insert(child);
                    }
                }
                level = std::move(below);
                return !level.empty();
            });
            if (!within && out_.problem) return false;
        }
        return true;
    }

    // What the display holds at once: each clip shows one frame, and every child on it is a clip
    // of its own with its own children. So a symbol weighs one, plus its heaviest frame's art
    // parts and the weights of that frame's children; nested symbols multiply, and a 100 KB room
    // of three symbols of a thousand children each would make a billion clips. The room shows
    // one view at a time, with what stands on every frame; the title and the end are counted
    // beside it.
    bool shownAtOnce() {
        const uint64_t cap = budget_.shownAtOnce + 1;
        auto placed = [&](const json& placement) { return weightOf(textIn(placement, "symbol")); };
        uint64_t always = 0;
        for (const char* list : {"controls", "icons"})
            for (auto& p : listOf(room_, list)) always = capped(always + placed(p), cap);
        for (auto& c : listOf(room_, "counters"))
            if (c.is_object()) always = capped(always + placed(c.value("text", json())), cap);
        uint64_t heaviestView = 0;
        for (auto& view : listOf(room_, "views")) {
            uint64_t shown = 1 + listOf(view, "art").size() + always;
            for (auto& child : listOf(view, "children")) shown = capped(shown + placed(child), cap);
            heaviestView = std::max(heaviestView, capped(shown, cap));
        }
        uint64_t total = heaviestView;
        if (auto title = room_.find("title"); title != room_.end() && title->is_object()) {
            total += 1 + listOf(*title, "art").size();
            if (auto button = title->find("play_btn"); button != title->end()) total += placed(*button);
        }
        if (auto end = room_.find("end"); end != room_.end() && end->is_object()) total += 1 + listOf(*end, "art").size();
        out_.shownAtOnce = capped(total, cap);
        if (out_.shownAtOnce <= budget_.shownAtOnce) return true;
        return fail("room", overLimit("its views show more", budget_.shownAtOnce, "clips and pictures shown at once"));
    }

    static uint64_t capped(uint64_t n, uint64_t cap) { return std::min(n, cap); }

    // A symbol's weight, each symbol worked out once: depth first with an explicit stack, since a
    // chain of thousands of symbols must not take as many frames of the machine's stack. A child
    // that leads back to a symbol still being worked out weighs nothing here: the room check
    // refuses such a cycle in its own words.
    uint64_t weightOf(const std::string& symbol) {
        if (symbol.empty() || !spans_.count(symbol)) return 0;
        const uint64_t cap = budget_.shownAtOnce + 1;
        struct Visit {
            std::string symbol;
            size_t next = 0;  // the span whose child is looked at next
        };
        std::vector<Visit> stack;
        auto enter = [&](const std::string& s) {
            if (weights_.count(s) || !spans_.count(s)) return;
            weights_[s] = 0;  // in progress
            stack.push_back({s, 0});
        };
        enter(symbol);
        while (!stack.empty()) {
            Visit& top = stack.back();
            const std::vector<Span>& spans = spans_.at(top.symbol);
            if (top.next < spans.size()) {
                enter(spans[top.next++].childSymbol);
                continue;
            }
            // Every child is weighed: the heaviest frame, by the same sweep as the placements.
            // Child weights are capped and the spans are bounded by the document's size, so the
            // sums fit 64 bits.
            std::vector<int64_t> starts(static_cast<size_t>(spanFrames_.at(top.symbol)) + 1, 0);
            for (const Span& span : spans) {
                int64_t w = 1;
                if (!span.childSymbol.empty()) {
                    auto known = weights_.find(span.childSymbol);
                    w = known == weights_.end() ? 0 : static_cast<int64_t>(known->second);
                }
                starts[static_cast<size_t>(span.first - 1)] += w;
                starts[static_cast<size_t>(span.last)] -= w;
            }
            int64_t standing = 0, heaviest = 0;
            for (size_t f = 0; f + 1 < starts.size(); ++f) heaviest = std::max(heaviest, standing += starts[f]);
            weights_[top.symbol] = capped(1 + static_cast<uint64_t>(heaviest), cap);
            stack.pop_back();
        }
        return weights_[symbol];
    }

    const json& room_;
    const PackageBudget& budget_;
    RoomMeasure& out_;
    struct Span {
        int first = 1, last = 1;
        std::string childSymbol;  // empty for an art part
    };
    std::map<std::string, std::vector<Span>> spans_;  // what stands on which frames of each symbol
    std::map<std::string, int> spanFrames_;
    std::map<std::string, uint64_t> weights_;         // 0 while being worked out
    std::map<std::string, uint64_t> shallow_;  // entries one copy of each symbol holds
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> childSymbols_;  // (symbol, child name)
    std::map<std::pair<std::string, std::string>, std::string> viewChildren_;               // (view, child name)
};

}  // namespace

RoomMeasure measureRoom(const json& room, const PackageBudget& budget) {
    RoomMeasure out;
    Measure(room, budget, out).run();
    return out;
}

}  // namespace mk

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
    Measure(const json& room, const PackageBudget& budget, const ArtWeights* art, RoomMeasure& out)
        : room_(room), budget_(budget), art_(art), out_(out) {}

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
            auto stand = [&](int first, int last, std::string childSymbol, std::string art = {}) {
                ++starts[first - 1];
                --starts[last];
                entries += static_cast<uint64_t>(last - first + 1);
                spans.push_back({first, last, std::move(childSymbol), std::move(art)});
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
                stand(from, to, {}, textIn(part, "art"));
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
    // beside it. With the pictures' weights, the same sums bound what the pictures of one view,
    // of the title and of the end cost to draw together.
    bool shownAtOnce() {
        auto placed = [&](const json& placement) { return loadOf(textIn(placement, "symbol")); };
        Load always;
        for (const char* list : {"controls", "icons"})
            for (auto& p : listOf(room_, list)) always = capped(always + placed(p));
        for (auto& c : listOf(room_, "counters"))
            if (c.is_object()) always = capped(always + placed(c.value("text", json())));
        Load heaviestView;
        const json& views = listOf(room_, "views");
        for (size_t i = 0; i < views.size(); ++i) {
            const json& view = views[i];
            Load shown = always + Load{1, 0, 0} + pictures(listOf(view, "art"));
            for (auto& child : listOf(view, "children")) shown = capped(shown + placed(child));
            drawnTogether(shown, "view " + std::to_string(i + 1));
            heaviestView = heaviestView.most(capped(shown));
        }
        uint64_t total = heaviestView.clips;
        if (auto title = room_.find("title"); title != room_.end() && title->is_object()) {
            Load shown = Load{1, 0, 0} + pictures(listOf(*title, "art"));
            if (auto button = title->find("play_btn"); button != title->end()) shown = capped(shown + placed(*button));
            drawnTogether(shown, "title");
            total += shown.clips;
        }
        if (auto end = room_.find("end"); end != room_.end() && end->is_object()) {
            Load shown = Load{1, 0, 0} + pictures(listOf(*end, "art"));
            drawnTogether(shown, "end");
            total += shown.clips;
        }
        out_.shownAtOnce = std::min(total, budget_.shownAtOnce + 1);
        if (out_.shownAtOnce > budget_.shownAtOnce)
            return fail("room", overLimit("its views show more", budget_.shownAtOnce, "clips and pictures shown at once"));
        if (overDrawn_) return fail(overDrawn_->first, overDrawn_->second);
        return true;
    }

    // What one screen shows, in clips and in the weight of its pictures.
    struct Load {
        uint64_t clips = 0, elements = 0, pathItems = 0;
        Load operator+(const Load& o) const { return {clips + o.clips, elements + o.elements, pathItems + o.pathItems}; }
        Load most(const Load& o) const {
            return {std::max(clips, o.clips), std::max(elements, o.elements), std::max(pathItems, o.pathItems)};
        }
    };

    // Each count held where it stops counting, so that sums of capped loads fit 64 bits.
    Load capped(const Load& l) const {
        return {std::min(l.clips, budget_.shownAtOnce + 1), std::min(l.elements, kUncountedWeight),
                std::min(l.pathItems, kUncountedWeight)};
    }

    Load pictureLoad(const std::string& art) const {
        Load l{1, 0, 0};
        if (!art_) return l;
        if (auto it = art_->find(art); it != art_->end()) l.elements = it->second.elements, l.pathItems = it->second.pathItems;
        return capped(l);
    }

    Load pictures(const json& list) {
        Load l;
        for (auto& placement : list) l = capped(l + pictureLoad(textIn(placement, "art")));
        return l;
    }

    // Notes the first screen whose pictures weigh too much together; it is reported after the
    // clip count, which bounds what the display holds at all.
    void drawnTogether(const Load& shown, const std::string& element) {
        if (!art_) return;
        out_.mostArtShownTogether.elements = std::max(out_.mostArtShownTogether.elements, shown.elements);
        out_.mostArtShownTogether.pathItems = std::max(out_.mostArtShownTogether.pathItems, shown.pathItems);
        if (overDrawn_) return;
        if (auto problem = shownTogetherProblem({shown.elements, shown.pathItems}, budget_))
            overDrawn_.emplace(element, *problem);
    }

    // A symbol's load, each symbol worked out once: depth first with an explicit stack, since a
    // chain of thousands of symbols must not take as many frames of the machine's stack. A child
    // that leads back to a symbol still being worked out weighs nothing here: the room check
    // refuses such a cycle in its own words.
    Load loadOf(const std::string& symbol) {
        if (symbol.empty() || !spans_.count(symbol)) return {};
        struct Visit {
            std::string symbol;
            size_t next = 0;  // the span whose child is looked at next
        };
        std::vector<Visit> stack;
        auto enter = [&](const std::string& s) {
            if (loads_.count(s) || !spans_.count(s)) return;
            loads_[s] = {};  // in progress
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
            // Every child is weighed: the heaviest frame of each count, by the same sweep as the
            // placements (each count's heaviest frame may differ; their maxima bound any one
            // frame). Child loads are capped and the spans are bounded by the document's size,
            // so the sums fit 64 bits.
            std::vector<Load> starts(static_cast<size_t>(spanFrames_.at(top.symbol)) + 1);
            std::vector<Load> ends(starts.size());
            for (const Span& span : spans) {
                Load w;
                if (!span.childSymbol.empty()) {
                    auto known = loads_.find(span.childSymbol);
                    if (known != loads_.end()) w = known->second;
                } else {
                    w = pictureLoad(span.art);
                }
                starts[static_cast<size_t>(span.first - 1)] = starts[static_cast<size_t>(span.first - 1)] + w;
                ends[static_cast<size_t>(span.last)] = ends[static_cast<size_t>(span.last)] + w;
            }
            Load standing, heaviest;
            for (size_t f = 0; f + 1 < starts.size(); ++f) {
                standing = standing + starts[f];
                standing = {standing.clips - ends[f].clips, standing.elements - ends[f].elements,
                            standing.pathItems - ends[f].pathItems};
                heaviest = heaviest.most(standing);
            }
            loads_[top.symbol] = capped(Load{1, 0, 0} + heaviest);
            stack.pop_back();
        }
        return loads_[symbol];
    }

    const json& room_;
    const PackageBudget& budget_;
    const ArtWeights* art_;
    RoomMeasure& out_;
    std::optional<std::pair<std::string, std::string>> overDrawn_;  // element, what
    struct Span {
        int first = 1, last = 1;
        std::string childSymbol;  // empty for an art part
        std::string art;          // the art part's picture
    };
    std::map<std::string, std::vector<Span>> spans_;  // what stands on which frames of each symbol
    std::map<std::string, int> spanFrames_;
    std::map<std::string, Load> loads_;               // nothing while being worked out
    std::map<std::string, uint64_t> shallow_;  // entries one copy of each symbol holds
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> childSymbols_;  // (symbol, child name)
    std::map<std::pair<std::string, std::string>, std::string> viewChildren_;               // (view, child name)
};

}  // namespace

RoomMeasure measureRoom(const json& room, const PackageBudget& budget, const ArtWeights* art) {
    RoomMeasure out;
    Measure(room, budget, art, out).run();
    return out;
}

}  // namespace mk

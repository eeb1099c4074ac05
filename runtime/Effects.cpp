/*
 * Interprets a room's JSON effect lists and conditions, and checks them without running them.
 * runEffects walks a list in order and acts through RoomContext, so later effects see what earlier
 * ones changed; it asks evalCondition about an "if" and calls itself for nested and delayed lists.
 * checkEffects and checkCondition walk the same shapes with a Checker, which collects messages and
 * follows which view would be showing. The running side reads values with get, which throws on a
 * wrong JSON type, so it relies on well-typed data. A new verb needs a branch on both sides.
 */
#include "runtime/Effects.h"

#include <set>

#include "platform/display/ChildPath.h"
#include "platform/package/UntrustedText.h"
#include "runtime/RoomContext.h"
#include "runtime/RoomDescription.h"
#include "runtime/kinds/ClipKind.h"
#include "runtime/SymbolPaths.h"

namespace mk {

namespace {

using json = nlohmann::json;

// A frame given as a number or as a label.
int frameOn(const Clip& c, const json& f) {
    // A label is looked up on the clip itself, so one name may mean different frames on different
    // clips. Anything else, such as 2.5 or null, gives 0.
    if (f.is_number_integer()) return f.get<int>();
    if (f.is_string()) return c.frameOf(f.get<std::string>());
    return 0;
}

// The order decides when an object carries two verbs: {"show": "a", "play": "b"} is a "play", and
// its "show" is ignored.
const char* const kVerbs[] = {"if", "play", "stop", "step", "show", "hide", "set", "view",
                              "after", "count", "arm", "restore", "lock", "sound"};

// Returns the empty string for a non-object or an object with no known verb; runEffects then skips
// the entry, while the checker reports it.
std::string verbOf(const json& e) {
    if (!e.is_object()) return {};
    for (const char* v : kVerbs)
        if (e.contains(v)) return v;
    return {};
}

}  // namespace

// Keys are tried in a fixed order and the first one found decides, so {"flag": "hit", "view":
// "hall"} looks at the flag alone. No condition at all holds; a malformed or unknown one does not,
// which a "not" around it turns into true.
bool evalCondition(const json& c, const RoomContext& room) {
    if (c.is_null()) return true;
    if (!c.is_object()) return false;
    // Compared exactly, with 1 wanted when "is" is left out: {"flag": "hit", "is": 0} holds while
    // the flag reads 0.
    if (auto it = c.find("flag"); it != c.end())
        return room.flag(it->get<std::string>()) == c.value("is", 1.0);
    // One wanted value serves the whole list, and an empty list holds.
    if (auto it = c.find("flags"); it != c.end()) {
        double want = c.value("are", 1.0);
        for (auto& f : *it)
            if (room.flag(f.get<std::string>()) != want) return false;
        return true;
    }
    if (auto it = c.find("all"); it != c.end()) {
        for (auto& sub : *it)
            if (!evalCondition(sub, room)) return false;
        return true;
    }
    // An empty "any" is false, where an empty "all" is true.
    if (auto it = c.find("any"); it != c.end()) {
        for (auto& sub : *it)
            if (evalCondition(sub, room)) return true;
        return false;
    }
    if (auto it = c.find("not"); it != c.end()) return !evalCondition(*it, room);
    if (auto it = c.find("view"); it != c.end()) return room.currentView() == it->get<std::string>();
    // A clip that cannot be found counts as hidden. The clip's own field is read, not those of its
    // parents.
    if (auto it = c.find("visible"); it != c.end()) {
        Clip* clip = room.find(it->get<std::string>());
        return clip && clip->visible;
    }
    // Without "is" this asks for frame 1. A clip that cannot be found is on no frame, so the
    // condition fails and a "not" around it holds.
    if (auto it = c.find("frame"); it != c.end()) {
        Clip* clip = room.find(it->get<std::string>());
        return clip && clip->currentFrame() == frameOn(*clip, c.value("is", json(1)));
    }
    return false;
}

// An entry whose verb, clip or instance cannot be found is skipped and the rest still run. The
// list is read in place, so it must outlive the call.
void runEffects(const json& list, RoomContext& room) {
    if (!list.is_array()) return;
    // The room may move views (and drop children) under us; keep the room itself alive.
    ClipPtr keep = room.room().shared_from_this();
    for (const json& e : list) {
        std::string verb = verbOf(e);
        if (verb == "if") {
            // The answer is taken once, before either branch: a "then" that changes the tested
            // flag cannot make the "else" run too.
            bool holds = evalCondition(e["if"], room);
            if (holds && e.contains("then")) runEffects(e["then"], room);
            if (!holds && e.contains("else")) runEffects(e["else"], room);
        } else if (verb == "play" || verb == "stop" || verb == "step") {
            // Looked up afresh for each effect, as an earlier "view" may have put another clip, or
            // none, under the name.
            Clip* c = room.find(e[verb].get<std::string>());
            if (!c) continue;
            // Left out, "from" is 2 and "at" is 1: a bare "play" starts past the first frame and a
            // bare "stop" goes back to it.
            if (verb == "step")
                c->stepForward();
            else if (verb == "play")
                c->playFrom(frameOn(*c, e.value("from", json(2))));
            else
                c->stopAt(frameOn(*c, e.value("at", json(1))));
        } else if (verb == "show" || verb == "hide") {
            if (Clip* c = room.find(e[verb].get<std::string>())) c->visible = verb == "show";
        } else if (verb == "set") {
            room.setFlag(e["set"].get<std::string>(), e.value("to", 1.0));
        } else if (verb == "view") {
            room.goToView(e["view"].get<std::string>());
        } else if (verb == "after") {
            double ms = e["after"].get<double>();
            // Copied into the closure, since the list being walked may be gone when the delay
            // ends.
            json later = e.value("do", json::array());
            // The closure holds the room weakly and looks its context up again when the time
            // comes; if either is gone, the steps are dropped. They meet the room as it is then,
            // which is why the checker assumes no view for them.
            ClipWeak weakRoom = room.room().weak_from_this();
            room.scheduler().after(
                ms,
                [weakRoom, later] {
                    if (ClipPtr r = weakRoom.lock())
                        if (RoomContext* ctx = RoomContext::of(*r)) runEffects(later, *ctx);
                },
                keep);
        } else if (verb == "count") {
            room.stepCounter(e["count"].get<std::string>(), e.value("by", 1));
        } else if (verb == "arm") {
            // Two things must succeed before anything is armed: the JSON yields an offer, and the
            // clip it names is found now.
            if (auto offer = PickUpSpec::fromJson(e["arm"]))
                if (Clip* c = room.find(offer->name)) room.armPickUp(*c, *offer);
        } else if (verb == "restore") {
            std::string name = e["restore"].get<std::string>();
            std::string of = e.value("of", room.currentView());
            // The instance is read from the room's description, not from the display, so "of" may
            // name a view that is not showing.
            const ClipInstanceDesc* inst = room.description().clip(of, name);
            if (!inst) continue;
            const ClipKind* kind = ClipKindRegistry::builtin().find(inst->kind);
            if (!kind || !kind->restore) continue;
            // A kind that does not stand on the view gets the room clip itself, so its restore
            // runs without a clip of that name. For the others the clip must be found, or nothing
            // happens.
            Clip* target = kind->standsOnView ? room.find(name) : &room.room();
            if (target) kind->restore(*target, inst->data, room);
        } else if (verb == "lock") {
            if (e["lock"].get<bool>())
                room.lockInput();
            else
                room.unlockInput();
        } else if (verb == "sound") {
            // Any value but "click" plays the pick-up sound; it is the checker that limits the
            // word to "click" and "pickup".
            if (e["sound"] == "click")
                room.playClickSound();
            else
                room.playPickUpSound();
        }
    }
}

// ---------------------------------------------------------------- static checks

namespace {

// Walks effects and conditions without a live room, gathering messages rather than stopping at the
// first. It holds `env` by reference, so it must not outlive the caller's.
struct Checker {
    const EffectCheckEnv& env;
    std::vector<std::string> errors;
    // Cleared inside delayed steps: by the time they run, no icon is being released.
    bool droppedOk = env.dropRule;

    void fail(const std::string& where, const std::string& what) {
        errors.push_back(where.empty() ? what : where + ": " + what);
    }

    bool persistent(const std::string& name) const {
        if (!env.room) return false;
        if (env.room->icon(name)) return true;
        for (auto& c : env.room->controls)
            if (c.name == name) return true;
        for (auto& c : env.room->counters)
            if (c.text.name == name) return true;
        return false;
    }

    // The symbol of the clip at `path` on `view`, or "" (unknown view: "?" when the first name
    // stands somewhere, so nothing more can be said).
    std::string symbolAt(const std::string& path, const std::string& view, std::string& problem) const {
        const auto [first, rest] = splitChildPath(path);
        std::string sym;
        if (path == kDroppedIcon) {
            if (droppedOk) return "?";
            problem = "\"$dropped\" (the released icon) is known only in a drop rule's own effects";
            return {};
        }
        // Icons, controls and counters belong to the room and are tried before the view's
        // children. If several share the name the last match wins: a counter over a control over
        // an icon.
        if (env.room) {
            if (const IconDesc* i = env.room->icon(first)) sym = i->placement.symbol;
            for (auto& c : env.room->controls)
                if (c.name == first) sym = c.symbol;
            for (auto& c : env.room->counters)
                if (c.text.name == first) sym = c.text.symbol;
        }
        if (sym.empty()) {
            // The view is unknown inside a delayed step, for one, or after an "if" whose branches
            // end apart. The name then need only stand on some view, and "?" tells checkTarget to
            // leave the frame alone.
            if (view.empty()) {
                if (env.room)
                    for (auto& v : env.room->views)
                        if (v.standsOn(first)) return "?";
                problem = "\"" + first + "\" stands on no view";
                return {};
            }
            const ViewDesc* v = env.room ? env.room->view(view) : nullptr;
            if (v)
                for (auto& c : v->children)
                    if (c.name == first) sym = c.symbol;
            if (sym.empty()) {
                problem = "\"" + first + "\" does not stand on view \"" + view + "\"";
                return {};
            }
        }
        // With no symbol table the path below the first name cannot be followed, so the first
        // name's symbol is returned in its place.
        if (!rest || !env.symbols) return sym;
        SymbolPathResult r = symbolBelow(*env.symbols, sym, *rest);
        if (r.symbol.empty()) {
            problem = "\"" + path + "\": \"" + r.lastSymbol + "\" has no child \"" + r.missing + "\"";
            return {};
        }
        sym = r.symbol;
        return sym;
    }

    // A symbol the table lacks counts as one frame, so frame 1 is the one number that passes for
    // it.
    int framesOf(const std::string& sym) const {
        if (!env.symbols || !env.symbols->contains(sym)) return 1;
        return declaredFrames((*env.symbols)[sym]);
    }
    bool hasLabel(const std::string& sym, const std::string& label) const {
        if (!env.symbols || !env.symbols->contains(sym)) return false;
        auto& s = (*env.symbols)[sym];
        return s.contains("labels") && s["labels"].is_object() && s["labels"].contains(label);
    }

    void checkName(const json& e, const char* key, const std::string& where) {
        if (!e.contains(key) || !e[key].is_string()) fail(where, std::string("\"") + key + "\" needs a name");
    }

    // Checks the clip a verb acts on, then the frame under `frameKey`, which is null for verbs
    // that take none. A frame left out is not checked, nor is one on a "?" clip, whose frame count
    // cannot be told.
    void checkTarget(const json& e, const std::string& verb, const char* frameKey, const std::string& view,
                     const std::string& where) {
        if (!e[verb].is_string()) return fail(where, "\"" + verb + "\" needs a name");
        std::string path = e[verb].get<std::string>();
        std::string problem;
        std::string sym = symbolAt(path, view, problem);
        if (sym.empty()) return fail(where, problem);
        if (!frameKey || !e.contains(frameKey) || sym == "?") return;
        const json& f = e[frameKey];
        int n = framesOf(sym);
        if (f.is_number_integer()) {
            // Frames count from 1: on a symbol declaring 10, frames 1 and 10 pass while 0 and 11
            // are reported.
            int v = f.get<int>();
            if (v < 1 || v > n)
                fail(where, "frame " + std::to_string(v) + " is outside \"" + path + "\"'s frames 1 to " +
                                std::to_string(n));
        } else if (f.is_string()) {
            if (!hasLabel(sym, f.get<std::string>()))
                fail(where, "\"" + path + "\" has no label \"" + f.get<std::string>() + "\"");
        } else {
            fail(where, std::string("\"") + frameKey + "\" must be a frame number or a label");
        }
    }

    // `counterOk` lets a single "flag" test read a counter; "flags" lists and "set" leave it
    // false, so a counter named there is reported.
    void flagName(const json& f, const std::string& where, bool counterOk = false) {
        if (!f.is_string()) return fail(where, "a flag must be named");
        std::string n = f.get<std::string>();
        if (RoomContext::isProgressFlag(n) || RoomContext::isTakenFlag(n)) return;
        if (counterOk && (n == "countNum" || n == "countNum1")) return;
        fail(where, "\"" + n + "\" is no flag (hit..hit62, itmtaken..itmtaken35)");
    }

    // Takes the keys in evalCondition's order, so the key checked is the one that decides at run
    // time. An empty object is reported although null passes, since evalCondition takes the first
    // as false and the second as true.
    void condition(const json& c, const std::string& view, const std::string& where) {
        if (c.is_null()) return;
        if (!c.is_object() || c.empty()) return fail(where, "a condition must be an object");
        static const std::set<std::string> known = {"flag", "is", "flags", "are", "all", "any", "not", "view",
                                                    "visible", "frame"};
        // Returns at the first unknown key, so a misspelt word gives one message instead of a
        // trail of them.
        for (auto& [k, v] : c.items())
            if (!known.count(k)) return fail(where, "unknown condition \"" + k + "\"");
        // Beside "frame", "is" may also be a label, so that case is left to the test after this
        // loop.
        for (const char* k : {"is", "are"})
            if (c.contains(k) && !c.contains("frame") && !c[k].is_number())
                fail(where, std::string("\"") + k + "\" must be a number");
        if (c.contains("frame") && c.contains("is") && !c["is"].is_number_integer() && !c["is"].is_string())
            fail(where, "\"is\" must be a frame number or a label");
        if (c.contains("flag")) {
            flagName(c["flag"], where, true);
        } else if (c.contains("flags")) {
            if (!c["flags"].is_array()) return fail(where, "\"flags\" must be a list");
            for (auto& f : c["flags"]) flagName(f, where);
        } else if (c.contains("all") || c.contains("any")) {
            const json& l = c.contains("all") ? c["all"] : c["any"];
            if (!l.is_array()) return fail(where, "\"all\"/\"any\" must be a list");
            for (auto& sub : l) condition(sub, view, where);
        } else if (c.contains("not")) {
            condition(c["not"], view, where);
        } else if (c.contains("view")) {
            // Without a room description no view is known, so the condition is reported.
            if (!c["view"].is_string() || !env.room || !env.room->view(c["view"].get<std::string>()))
                fail(where, "unknown view " + describeJson(c["view"]));
        } else if (c.contains("visible") || c.contains("frame")) {
            std::string key = c.contains("visible") ? "visible" : "frame";
            if (!c[key].is_string()) return fail(where, "\"" + key + "\" needs a name");
            std::string problem;
            if (symbolAt(c[key].get<std::string>(), view, problem).empty()) fail(where, problem);
        } else {
            fail(where, "a condition needs \"flag\", \"flags\", \"all\", \"any\", \"not\", \"view\", \"visible\" or \"frame\"");
        }
    }

    // Returns the view the list ends on ("" when it cannot be told).
    std::string effects(const json& list, std::string view, const std::string& where) {
        if (!list.is_array()) {
            fail(where, "effects must be a list");
            return view;
        }
        int n = 0;
        for (const json& e : list) {
            ++n;
            // Nesting builds up the place: the first effect in the "then" of the second one is
            // "effect 2 then, effect 1".
            std::string at = (where.empty() ? "" : where + ", ") + "effect " + std::to_string(n);
            std::string verb = verbOf(e);
            if (verb.empty()) {
                fail(at, e.is_object() && !e.empty() ? "unknown effect \"" + e.begin().key() + "\"" : "an effect must be an object");
                continue;
            }
            if (verb == "if") {
                condition(e["if"], view, at);
                // Both branches start from the same view, and a missing one ends where it began.
                // With "cellar" showing, a "then" that goes to "hall" and no "else" end on "hall"
                // and "cellar", so the view is unknown from here on.
                std::string a = e.contains("then") ? effects(e["then"], view, at + " then") : view;
                std::string b = e.contains("else") ? effects(e["else"], view, at + " else") : view;
                view = a == b ? a : std::string();
            } else if (verb == "play") {
                checkTarget(e, verb, "from", view, at);
            } else if (verb == "stop") {
                checkTarget(e, verb, "at", view, at);
            } else if (verb == "step" || verb == "show" || verb == "hide") {
                checkTarget(e, verb, nullptr, view, at);
            } else if (verb == "set") {
                // In a room of 3 hubs the loop below refuses "hit", "hit1" and "hit2": the first
                // hub's flag has no number.
                flagName(e["set"], at);
                // The hubs' own flags are rewritten on every hub entry; a step stored there is lost.
                if (env.room && e["set"].is_string())
                    for (int h = 0; h < env.room->hubs; ++h)
                        if (e["set"] == (h == 0 ? std::string("hit") : "hit" + std::to_string(h)))
                            fail(at, describeJson(e["set"]) + " is a hub flag of this " + std::to_string(env.room->hubs) +
                                         "-hub room");
                // JSON numbers compare by value, so 1.0 passes, while true is no number and is
                // reported.
                if (e.contains("to") && !(e["to"] == 0 || e["to"] == 1)) fail(at, "a flag is set to 0 or 1");
            } else if (verb == "view") {
                if (!e["view"].is_string() || !env.room || !env.room->view(e["view"].get<std::string>())) {
                    fail(at, "unknown view " + describeJson(e["view"]));
                    // Forgotten, so that later names may stand on any view; keeping the old one
                    // would report clips of the view that was meant.
                    view.clear();
                } else {
                    view = e["view"].get<std::string>();
                }
            } else if (verb == "after") {
                if (!e["after"].is_number() || e["after"].get<double>() < 0) fail(at, "\"after\" needs milliseconds");
                // The delayed steps run on whatever view is shown then.
                bool dropped = droppedOk;
                // Put back after the nested list, because the steps that follow in this list still
                // run at once. The view the nested list ends on is dropped for the same reason.
                droppedOk = false;
                effects(e.value("do", json::array()), std::string(), at + " do");
                droppedOk = dropped;
            } else if (verb == "count") {
                // A value of another type needs no test of its own, as it equals neither name.
                // When a room is given, it must list the counter too.
                if (e["count"] != "countNum" && e["count"] != "countNum1") {
                    fail(at, "unknown counter " + describeJson(e["count"]));
                } else if (env.room) {
                    bool listed = false;
                    for (auto& c : env.room->counters) listed = listed || e["count"] == c.name;
                    if (!listed) fail(at, "counter " + describeJson(e["count"]) + " is not one of the room's \"counters\"");
                }
                if (e.contains("by") && !e["by"].is_number_integer()) fail(at, "\"by\" must be a whole number");
            } else if (verb == "arm") {
                auto offer = PickUpSpec::fromJson(e["arm"]);
                if (!offer) {
                    fail(at, "a pick-up needs \"name\", \"icon\" and \"taken\"");
                } else {
                    // Dressed as a "show" so that the offered clip gets the same lookup as any
                    // other target.
                    json probe = {{"show", offer->name}};
                    checkTarget(probe, "show", nullptr, view, at);
                    if (!env.room || !env.room->icon(offer->icon)) fail(at, "unknown icon \"" + offer->icon + "\"");
                    if (!RoomContext::isTakenFlag(offer->taken)) fail(at, "\"" + offer->taken + "\" is no TakenFlag");
                }
            } else if (verb == "restore") {
                // The two type tests come first and skip the entry, because get and value below
                // throw on anything but a string.
                if (!e["restore"].is_string()) {
                    fail(at, "\"restore\" needs an instance name");
                    continue;
                }
                if (e.contains("of") && !e["of"].is_string()) {
                    fail(at, "\"of\" must name a view");
                    continue;
                }
                // With no "of" the instance is sought on the view followed so far; when that is
                // unknown, nothing more is checked.
                std::string of = e.value("of", view);
                if (env.room && !of.empty() && !env.room->clip(of, e["restore"].get<std::string>()))
                    fail(at, "no clip instance \"" + e["restore"].get<std::string>() + "\" on view \"" + of + "\"");
            } else if (verb == "lock") {
                if (!e["lock"].is_boolean()) fail(at, "\"lock\" is true or false");
            } else if (verb == "sound") {
                if (e["sound"] != "click" && e["sound"] != "pickup") fail(at, "\"sound\" is \"click\" or \"pickup\"");
            }
        }
        return view;
    }
};

}  // namespace

// An empty result means there was nothing to report. `view` is the one showing when the list
// starts, or "" if unknown. The braces leave out droppedOk, which therefore starts as
// env.dropRule.
std::vector<std::string> checkEffects(const json& list, const std::string& view, const EffectCheckEnv& env) {
    Checker c{env, {}};
    c.effects(list, view, "");
    return c.errors;
}

// Messages carry no place in front, since a lone condition has no effect number. A null condition
// gives none.
std::vector<std::string> checkCondition(const json& condition, const std::string& view, const EffectCheckEnv& env) {
    Checker c{env, {}};
    c.condition(condition, view, "");
    return c.errors;
}

}  // namespace mk

/*
 * Turns a room's JSON into a RoomDescription and collects what is wrong with it as lines of text.
 * A room passes through three stages in readAndCheck: measureRoom holds it to the package budget,
 * read() converts it field by field, and checkRoom tests the finished description as a whole. A
 * stage runs only when the one before it noted no problem. The public functions differ in what
 * they give back: roomDescriptionProblems the whole list, parseRoomDescription the room or the
 * first problem, validateRoomDescription only the error text. The lookups by name return pointers
 * into the description's own vectors, or null.
 */
#include "runtime/RoomDescription.h"

#include "platform/package/UntrustedText.h"
#include "runtime/RoomBudget.h"
#include "runtime/RoomValidator.h"
#include "runtime/SymbolBuilder.h"
#include "runtime/kinds/ClipKind.h"

namespace mk {

namespace {

using json = nlohmann::json;

// Names that come out of the JSON pass through quotedName before they are put into a message.
std::string q(const std::string& s) { return quotedName(s); }

// Reads the shapes of the description and notes every problem as "element: what".
class Reader {
public:
    // The reader writes straight into the caller's list, so problems noted before an exception are
    // still there when readAndCheck catches it.
    explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

    void fail(const std::string& element, const std::string& what) { errors_.push_back(element + ": " + what); }

    // Catches misspelt optional keys, which would otherwise be ignored without a word: "hideWen"
    // on a hotspot is reported instead of leaving the hotspot without its condition. Callers make
    // sure that `j` is an object first.
    void onlyKeys(const json& j, std::initializer_list<const char*> keys, const std::string& element) {
        for (auto& [k, v] : j.items()) {
            bool known = k.rfind("_", 0) == 0;  // "_note" and the like are the author's comments
            for (const char* key : keys) known = known || k == key;
            if (!known) fail(element, "unknown field " + q(k));
        }
    }

    // A missing key and a wrong value both give "" plus a noted problem. For optional keys the
    // callers test contains() first, so leaving out "examine" is fine while "examine": "" is
    // reported.
    std::string text(const json& j, const char* key, const std::string& element, bool required = true) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) fail(element, std::string("missing ") + q(key));
            return {};
        }
        if (!it->is_string() || it->get<std::string>().empty()) {
            fail(element, q(key) + " must be a non-empty string");
            return {};
        }
        return it->get<std::string>();
    }

    // An absent list is no problem and reads as empty, so callers can loop without a test. The
    // result refers into `j` or to the static empty array; it is not a copy and must not outlive
    // `j`.
    const json& list(const json& j, const char* key, const std::string& element) {
        static const json empty = json::array();
        auto it = j.find(key);
        if (it == j.end()) return empty;
        if (!it->is_array()) {
            fail(element, q(key) + " must be a list");
            return empty;
        }
        return *it;
    }

    // Checks types only and converts nothing, so it has to run before transformFromJson and
    // tintFromJson read the same fields. Absent fields pass. A "tint" of [1, 0.5, 0] passes, [1,
    // 0.5] does not; the size is tested before the elements are.
    void numbers(const json& j, const std::string& element) {
        for (const char* k : {"x", "y", "scaleX", "scaleY", "rotation", "alpha"})
            if (j.contains(k) && !j[k].is_number()) fail(element, q(k) + " must be a number");
        if (j.contains("visible") && !j["visible"].is_boolean()) fail(element, "\"visible\" must be true or false");
        if (j.contains("tint") && !(j["tint"].is_array() && j["tint"].size() == 3 &&
                                    std::all_of(j["tint"].begin(), j["tint"].end(),
                                                [](const json& v) { return v.is_number(); })))
            fail(element, "\"tint\" must be three numbers");
    }

    // Returns a default Placement when `j` is no object, so the caller can store the result either
    // way. `extra` names further keys that the caller reads itself, such as an icon's "examine".
    Placement placement(const json& j, const std::string& element, std::initializer_list<const char*> extra = {}) {
        Placement p;
        if (!j.is_object()) {
            fail(element, "must be an object");
            return p;
        }
        // onlyKeys takes an initializer_list, which cannot be joined with `extra` at run time; the
        // same test is therefore made here over a vector.
        std::vector<const char*> keys = {"name", "symbol", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "tint",
                                         "visible"};
        keys.insert(keys.end(), extra.begin(), extra.end());
        for (auto& [k, v] : j.items()) {
            bool known = k.rfind("_", 0) == 0;
            for (const char* key : keys) known = known || k == key;
            if (!known) fail(element, "unknown field " + q(k));
        }
        p.name = text(j, "name", element);
        p.symbol = text(j, "symbol", element);
        numbers(j, element);
        if (!j.is_object()) return p;
        p.transform = transformFromJson(j);
        p.tint = tintFromJson(j);
        // value() throws when "visible" is present but no boolean. numbers() has noted that by
        // now, and the exception ends the read in readAndCheck with the note kept.
        p.visible = j.value("visible", true);
        return p;
    }

private:
    std::vector<std::string>& errors_;
};

// On nullopt the view keeps its default kind, CloseUp, and the caller reports the unknown word.
std::optional<ViewKind> kindOf(const std::string& s) {
    if (s == "hub") return ViewKind::Hub;
    if (s == "gate") return ViewKind::Gate;
    if (s == "closeup") return ViewKind::CloseUp;
    if (s == "clue") return ViewKind::Clue;
    if (s == "unreachable") return ViewKind::Unreachable;
    return std::nullopt;
}

// `i` counts from 0 and the message from 1: viewElement(0, "img1") gives view 1 ("img1"), and an
// empty label gives just "view 1".
std::string viewElement(size_t i, const std::string& label) {
    return "view " + std::to_string(i + 1) + (label.empty() ? "" : " (" + q(label) + ")");
}

// Reads on after a problem so that one run can report many. Null comes back only when the top
// level is no object; otherwise the room may be half filled, and `errors` must be looked at before
// it is used.
std::shared_ptr<RoomDescription> read(const json& j, std::vector<std::string>& errors) {
    Reader r(errors);
    auto room = std::make_shared<RoomDescription>();
    if (!j.is_object()) {
        r.fail("room", "the description must be a JSON object");
        return nullptr;
    }
    r.onlyKeys(j,
               {"name", "hubs", "room", "title", "end", "controls", "icons", "counters", "views", "dropRules",
                "clicks", "clips", "symbols"},
               "room");
    // The type is tested before get<int>(). A value of 2.0 fails, since JSON stores it as a float.
    // On failure `hubs` keeps its default of 1.
    if (!j.contains("hubs") || !j["hubs"].is_number_integer() || j["hubs"].get<int>() < 1 || j["hubs"].get<int>() > 3)
        r.fail("room", "\"hubs\" must be 1, 2 or 3");
    else
        room->hubs = j["hubs"].get<int>();

    if (j.contains("symbols") && !j["symbols"].is_object())
        r.fail("room", "\"symbols\" must be an object");
    else if (j.contains("symbols"))
        room->symbols = j["symbols"];

    if (auto it = j.find("room"); it != j.end()) {
        if (!it->is_object()) r.fail("room", "\"room\" must be an object");
        else {
            // placement() would insist on a name and a symbol, which the room's own placement does
            // not have, so its four keys are checked and read directly.
            r.onlyKeys(*it, {"x", "y", "scaleX", "scaleY"}, "room placement");
            r.numbers(*it, "room placement");
            room->roomPlacement.transform = transformFromJson(*it);
        }
    }
    if (auto it = j.find("title"); it != j.end()) {
        if (!it->is_object()) r.fail("title", "must be an object");
        else {
            r.onlyKeys(*it, {"art", "play_btn"}, "title");
            room->title.art = r.list(*it, "art", "title");
            if (it->contains("play_btn")) {
                // A copy, because the source is const and the name may have to be added:
                // placement() demands "name", and authors may leave it out here. A value that is
                // no object goes through unchanged and is reported by placement().
                json b = (*it)["play_btn"];
                if (b.is_object() && !b.contains("name")) b["name"] = "play_btn";
                room->title.playButton = r.placement(b, "title: play_btn");
            }
        }
    }
    if (auto it = j.find("end"); it != j.end()) {
        if (!it->is_object()) r.fail("end", "must be an object");
        else {
            r.onlyKeys(*it, {"art"}, "end");
            room->endArt = r.list(*it, "art", "end");
        }
    }

    const json& controls = r.list(j, "controls", "room");
    for (size_t i = 0; i < controls.size(); ++i)
        room->controls.push_back(r.placement(controls[i], "control " + std::to_string(i + 1)));

    const json& icons = r.list(j, "icons", "room");
    for (size_t i = 0; i < icons.size(); ++i) {
        std::string el = "icon " + std::to_string(i + 1);
        IconDesc icon;
        icon.placement = r.placement(icons[i], el, {"examine"});
        // The key is tested first because text() reports a missing one, and an icon without
        // "examine" is an ordinary icon.
        if (icons[i].is_object() && icons[i].contains("examine")) icon.examine = r.text(icons[i], "examine", el);
        room->icons.push_back(icon);
    }

    const json& counters = r.list(j, "counters", "room");
    for (size_t i = 0; i < counters.size(); ++i) {
        std::string el = "counter " + std::to_string(i + 1);
        CounterDesc c;
        if (!counters[i].is_object()) {
            r.fail(el, "must be an object");
            continue;
        }
        r.onlyKeys(counters[i], {"name", "text"}, el);
        c.name = r.text(counters[i], "name", el);
        // A missing "text" becomes null, which placement() reports as "must be an object" under
        // this counter's name.
        c.text = r.placement(counters[i].value("text", json()), el + ": text");
        room->counters.push_back(c);
    }

    const json& views = r.list(j, "views", "room");
    if (views.empty()) r.fail("room", "\"views\" must list the room's views");
    for (size_t i = 0; i < views.size(); ++i) {
        const json& v = views[i];
        ViewDesc view;
        // views[0] is on frame 2 and views[3] on frame 5. Set before the object test, so that a
        // placeholder for a broken view has its frame too.
        view.frame = static_cast<int>(i) + 2;
        if (!v.is_object()) {
            r.fail(viewElement(i, ""), "must be an object");
            room->views.push_back(view);
            continue;
        }
        // The label is read leniently first because the element name in all later messages is
        // built from it; a missing or non-string label is reported just below.
        view.label = v.contains("label") && v["label"].is_string() ? v["label"].get<std::string>() : "";
        std::string el = viewElement(i, view.label);
        r.onlyKeys(v, {"label", "kind", "sets", "art", "children", "hotspots", "pickUps", "restore"}, el);
        if (view.label.empty()) r.fail(el, "missing \"label\"");
        std::string kind = r.text(v, "kind", el);
        // text() has already reported a missing kind and returned "", so only a non-empty word is
        // called unknown here.
        if (auto k = kindOf(kind)) view.kind = *k;
        else if (!kind.empty()) r.fail(el, "unknown kind " + q(kind) + " (hub, gate, closeup, clue, unreachable)");
        if (v.contains("sets")) view.arming = r.text(v, "sets", el);
        view.art = r.list(v, "art", el);
        const json& children = r.list(v, "children", el);
        for (size_t c = 0; c < children.size(); ++c)
            view.children.push_back(r.placement(children[c], el + ": child " + std::to_string(c + 1)));
        const json& spots = r.list(v, "hotspots", el);
        for (size_t s = 0; s < spots.size(); ++s) {
            std::string sel = el + ": hotspot " + std::to_string(s + 1);
            if (!spots[s].is_object()) {
                r.fail(sel, "must be an object");
                continue;
            }
            r.onlyKeys(spots[s], {"name", "to", "hideWhen"}, sel);
            // Braces evaluate from left to right, so a missing "name" is reported before a missing
            // "to". The condition stays raw JSON, null when absent, and is checked by the
            // validator.
            view.hotspots.push_back({r.text(spots[s], "name", sel), r.text(spots[s], "to", sel),
                                     spots[s].value("hideWhen", json())});
        }
        const json& picks = r.list(v, "pickUps", el);
        for (size_t p = 0; p < picks.size(); ++p) {
            std::string pel = el + ": pick-up " + std::to_string(p + 1);
            // PickUpSpec judges the shape by itself, as it also does for pick-ups inside clips.
            // One that it refuses gets this single problem and no check for unknown fields.
            auto offer = PickUpSpec::fromJson(picks[p]);
            if (!offer) {
                r.fail(pel, "a pick-up needs \"name\", \"icon\" and \"taken\"");
                continue;
            }
            r.onlyKeys(picks[p], {"name", "icon", "taken", "hides", "counter"}, pel);
            view.pickUps.push_back(*offer);
        }
        if (v.contains("restore")) view.restore = v["restore"];
        room->views.push_back(view);
    }

    const json& rules = r.list(j, "dropRules", "room");
    for (size_t i = 0; i < rules.size(); ++i) {
        const json& d = rules[i];
        DropRuleDesc rule;
        std::string el = "drop rule " + std::to_string(i + 1);
        if (!d.is_object()) {
            r.fail(el, "must be an object");
            room->dropRules.push_back(rule);
            continue;
        }
        // Read without reporting, to put the view into `el`. The second value() call runs only for
        // a string, as it would throw on any other type.
        rule.view = d.value("view", json("")).is_string() ? d.value("view", std::string()) : "";
        if (!rule.view.empty()) el += " (view " + q(rule.view) + ")";
        r.onlyKeys(d, {"view", "target", "icons", "when", "effects", "chain"}, el);
        // Called for its messages alone; rule.view was filled above.
        r.text(d, "view", el);
        rule.target = r.text(d, "target", el);
        const json& accepted = r.list(d, "icons", el);
        if (accepted.empty()) r.fail(el, "\"icons\" must name the accepted icons");
        for (auto& a : accepted) {
            if (a.is_string()) rule.icons.push_back(a.get<std::string>());
            else r.fail(el, "\"icons\" must be names");
        }
        // Null stands for a rule without a condition.
        rule.when = d.value("when", json());
        if (!d.contains("effects")) r.fail(el, "missing \"effects\"");
        rule.effects = d.value("effects", json::array());
        if (d.contains("chain")) rule.chain = r.text(d, "chain", el);
        room->dropRules.push_back(rule);
    }

    const json& clicks = r.list(j, "clicks", "room");
    for (size_t i = 0; i < clicks.size(); ++i) {
        const json& c = clicks[i];
        ClickDesc click;
        std::string el = "click " + std::to_string(i + 1);
        if (!c.is_object()) {
            r.fail(el, "must be an object");
            room->clicks.push_back(click);
            continue;
        }
        click.view = c.value("view", json("")).is_string() ? c.value("view", std::string()) : "";
        if (!click.view.empty()) el += " (view " + q(click.view) + ")";
        r.onlyKeys(c, {"view", "target", "effects"}, el);
        r.text(c, "view", el);
        click.target = r.text(c, "target", el);
        // Unlike a drop rule, a click may leave out "effects" and then has an empty list.
        click.effects = c.value("effects", json::array());
        room->clicks.push_back(click);
    }

    const json& clips = r.list(j, "clips", "room");
    for (size_t i = 0; i < clips.size(); ++i) {
        const json& c = clips[i];
        ClipInstanceDesc inst;
        std::string el = "clip " + std::to_string(i + 1);
        if (!c.is_object()) {
            r.fail(el, "must be an object");
            room->clips.push_back(inst);
            continue;
        }
        inst.name = r.text(c, "name", el);
        inst.view = r.text(c, "view", el);
        inst.kind = r.text(c, "kind", el);
        // The fields beyond these three depend on the kind, so unknown keys are not checked here.
        // The whole object is kept for the kind's own validate function.
        inst.data = c;
        room->clips.push_back(inst);
    }
    return room;
}

}  // namespace

// Compares whole names of direct children. A path such as "holder/mirror" has to be split first,
// and its first part asked for.
bool ViewDesc::standsOn(const std::string& childName) const {
    for (auto& c : children)
        if (c.name == childName) return true;
    return false;
}

// The pointer stays valid only while `views` is left unchanged.
const ViewDesc* RoomDescription::view(const std::string& label) const {
    for (auto& v : views)
        if (v.label == label) return &v;
    return nullptr;
}

const IconDesc* RoomDescription::icon(const std::string& name) const {
    for (auto& i : icons)
        if (i.placement.name == name) return &i;
    return nullptr;
}

// View and name together identify an instance; the same name on two views means two clips.
const ClipInstanceDesc* RoomDescription::clip(const std::string& viewLabel, const std::string& name) const {
    for (auto& c : clips)
        if (c.view == viewLabel && c.name == name) return &c;
    return nullptr;
}

namespace {

// Read and check; a value of a type no check foresaw ends as a problem, never as a throw.
std::shared_ptr<RoomDescription> readAndCheck(const json& room, const ClipKindRegistry* kinds,
                                              const std::set<std::string>* artIds, const ArtWeights* artWeights,
                                              std::vector<std::string>& problems) {
    // The budget first: nothing below may copy or expand more than it allows.
    if (auto problem = measureRoom(room, kPackageBudget, artWeights).problem) {
        problems.push_back(*problem);
        return nullptr;
    }
    try {
        auto desc = read(room, problems);
        // checkRoom relies on the types that read() has established, so it runs only after a clean
        // read. The assignment loses nothing, because the list is empty at that point.
        if (desc && problems.empty()) problems = checkRoom(*desc, kinds ? *kinds : ClipKindRegistry::builtin(), artIds);
        return desc;
    } catch (const std::exception& e) {
        // Added behind the problems noted before the throw, so the more exact message stays first.
        problems.push_back(std::string("room: a value has the wrong type (") + e.what() + ")");
        return nullptr;
    }
}

}  // namespace

std::vector<std::string> roomDescriptionProblems(const json& room, const std::string& fileName,
                                                 const ClipKindRegistry* kinds, const std::set<std::string>* artIds,
                                                 const ArtWeights* artWeights) {
    std::vector<std::string> problems;
    readAndCheck(room, kinds, artIds, artWeights, problems);
    // The file name is put in front once, after all stages, because they know only the elements
    // inside the room. An empty list means that the room is sound.
    for (auto& p : problems) p = fileName + ": " + p;
    return problems;
}

ParsedRoom parseRoomDescription(const json& room, const std::string& fileName, const ClipKindRegistry* kinds,
                                const std::set<std::string>* artIds, const ArtWeights* artWeights) {
    std::vector<std::string> problems;
    auto desc = readAndCheck(room, kinds, artIds, artWeights, problems);
    // Any problem discards the room, even a completely read one, so that `room` is set only when
    // `error` is empty.
    if (!problems.empty() || !desc) return {nullptr, fileName + ": " + (problems.empty() ? "unreadable" : problems.front())};
    // Set while the description can still be changed; ParsedRoom holds it as a pointer to const.
    desc->fileName = fileName;
    return {desc, {}};
}

// Runs with the defaults: built-in kinds, no list of art ids and no art weights, so art ids are
// not looked up here.
std::optional<std::string> validateRoomDescription(const json& room, const std::string& fileName) {
    ParsedRoom parsed = parseRoomDescription(room, fileName);
    if (parsed.ok()) return std::nullopt;
    return parsed.error;
}

}  // namespace mk

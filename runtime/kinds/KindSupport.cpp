/*
 * Gives the clip kinds two sets of helpers over the same instance JSON: readers and script
 * builders that turn it into frame behaviour, and checks that append messages about what is wrong
 * with it. The readers skip values of the wrong type without a word, so only the checks make such
 * data visible. Script builders return closures that hold copies of their settings, and those that
 * need the room look it up when the frame runs and do nothing without one. A kind collects these
 * closures in FrameActions and installs them on the clip in one go.
 */
#include "runtime/kinds/KindSupport.h"

#include <algorithm>

#include "platform/package/UntrustedText.h"

namespace mk::kinds {

// A missing key, or a value that is neither object nor list, gives an empty result. Entries that
// PickUpSpec::fromJson turns down are dropped, so the result can be shorter than the JSON list and
// its indexes need not match.
std::vector<PickUpSpec> pickUpsOf(const json& instance, const char* key) {
    std::vector<PickUpSpec> out;
    auto it = instance.find(key);
    if (it == instance.end()) return out;
    if (it->is_object()) {
        if (auto p = PickUpSpec::fromJson(*it)) out.push_back(*p);
    } else if (it->is_array()) {
        for (auto& one : *it)
            if (auto p = PickUpSpec::fromJson(one)) out.push_back(*p);
    }
    return out;
}

// A single string counts as a list of one; entries that are not strings are left out.
std::vector<std::string> stringsOf(const json& instance, const char* key) {
    std::vector<std::string> out;
    auto it = instance.find(key);
    if (it == instance.end()) return out;
    if (it->is_string()) out.push_back(it->get<std::string>());
    if (it->is_array())
        for (auto& v : *it)
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

// Unlike stringsOf, this takes no bare value: 15 gives an empty list, while [15, "x", 20] gives 15
// and 20.
std::vector<int> intsOf(const json& instance, const char* key) {
    std::vector<int> out;
    auto it = instance.find(key);
    if (it == instance.end() || !it->is_array()) return out;
    for (auto& v : *it)
        if (v.is_number_integer()) out.push_back(v.get<int>());
    return out;
}

// The actions of a frame run in the order they were added, which OverviewCopy uses to stop on its
// last frame before arming the hotspot and the pick-ups. The clip gets copies, so the FrameActions
// object may be a local that ends with the attach function.
void FrameActions::install(Clip& clip) {
    for (auto& [frame, list] : actions_) {
        if (list.size() == 1) {
            clip.setFrameScript(frame, list.front());
            continue;
        }
        // A copy by init-capture: clang before 16 cannot capture a structured binding.
        clip.setFrameScript(frame, [actions = list](Clip& self) {
            for (auto& action : actions) action(self);
        });
    }
}

FrameScript restAction() {
    return [](Clip& self) { self.stop(); };
}

FrameScript lockAction() {
    return [](Clip& self) {
        if (RoomContext* room = RoomContext::of(self)) room->lockInput();
    };
}

FrameScript unlockAction() {
    return [](Clip& self) {
        if (RoomContext* room = RoomContext::of(self)) room->unlockInput();
    };
}

// The name is captured by value because the caller's string may be gone by the time the frame
// runs.
FrameScript setFlagAction(const std::string& flag) {
    return [flag](Clip& self) {
        if (RoomContext* room = RoomContext::of(self)) room->setFlag(flag, 1);
    };
}

FrameScript armPickUpsAction(std::vector<PickUpSpec> pickUps) {
    return [pickUps](Clip& self) {
        RoomContext* room = RoomContext::of(self);
        if (!room) return;
        for (auto& p : pickUps) room->armPickUpChild(self, p);
    };
}

// Arms the child each time the frame runs. The click handler outlives the script call, so it keeps
// its own copy of `to` and finds the room from the clicked clip instead of holding the pointer
// used here.
FrameScript armHotspotAction(std::string name, std::string to, std::string hideWhenTaken) {
    return [name, to, hideWhenTaken](Clip& self) {
        RoomContext* room = RoomContext::of(self);
        Clip* spot = self.find(name);
        if (!room || !spot) return;
        spot->handCursor = true;
        spot->onClick = [to](Clip& clicked, PointerEvent&) {
            if (RoomContext* r = RoomContext::of(clicked)) r->goToView(to);
        };
        // Tested only when the frame runs: an item taken afterwards does not hide the spot until
        // the frame's script runs again. Nothing here makes a hidden spot visible.
        if (!hideWhenTaken.empty() && room->flag(hideWhenTaken) != 0) spot->visible = false;
    };
}

// An empty list counts as all set. A flag must be exactly 1, so a value of 2 fails here, whereas
// hideTakenItems accepts anything but 0.
bool allFlagsSet(const std::vector<std::string>& flags, const RoomContext& room) {
    for (auto& f : flags)
        if (room.flag(f) != 1) return false;
    return true;
}

bool onCopy(const json& instance, const RoomContext& room) {
    return stringField(instance, "view") != room.currentView();
}

// Only ever hides: children whose flag is 0 keep the visibility they had, and names with no
// matching child are skipped.
void hideTakenItems(Clip& clip, const std::vector<PickUpSpec>& pickUps, const RoomContext& room) {
    for (auto& p : pickUps)
        if (Clip* item = clip.find(p.name); item && room.flag(p.taken) != 0) item->visible = false;
}

// --- validation ---------------------------------------------------------------------------

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// `more` is taken by value so that its strings can be moved out without touching the caller's
// list.
void append(Messages& out, Messages more) {
    for (auto& m : more) out.push_back(std::move(m));
}

// The keys view, name and kind, and those starting with an underscore, are accepted for every kind
// and need not be listed. A value that is not an object yields no message here.
void allowOnly(const json& instance, const std::vector<std::string>& keys, Messages& out) {
    if (!instance.is_object()) return;
    for (auto& [key, value] : instance.items()) {
        if (key == "view" || key == "name" || key == "kind" || (!key.empty() && key[0] == '_')) continue;
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) out.push_back("unknown field " + inQuotes(key));
    }
}

namespace {

// The shared body of the two flag checks; `is` selects which KindCheck test the name must pass.
// The string test comes first because get<std::string>() throws on any other JSON type.
void flagField(const json& instance, const char* key, bool (KindCheck::*is)(const std::string&) const,
               const char* kindName, const KindCheck& check, Messages& out, bool required) {
    auto it = instance.find(key);
    if (it == instance.end()) {
        if (required) out.push_back(inQuotes(key) + " is missing (a " + kindName + ")");
        return;
    }
    if (!it->is_string() || !(check.*is)(it->get<std::string>()))
        out.push_back(inQuotes(key) + " " + describeJson(*it) + " is no " + kindName);
}

}  // namespace

void checkProgressFlag(const json& instance, const char* key, const KindCheck& check, Messages& out, bool required) {
    flagField(instance, key, &KindCheck::isProgressFlag, "ProgressFlag (hit..hit62)", check, out, required);
}

void checkTakenFlag(const json& instance, const char* key, const KindCheck& check, Messages& out, bool required) {
    flagField(instance, key, &KindCheck::isTakenFlag, "TakenFlag (itmtaken..itmtaken35)", check, out, required);
}

void checkBool(const json& instance, const char* key, Messages& out) {
    auto it = instance.find(key);
    if (it != instance.end() && !it->is_boolean()) out.push_back(inQuotes(key) + " is true or false");
}

// Both bounds are inclusive: with lo 2 and hi 20, 20 is returned and 21 gives a message and 0. As
// 0 stands for missing or bad, a caller that reads the result needs lo to be at least 1. A value
// written 15.0 is a float to the JSON library and is refused.
int checkFrame(const json& instance, const char* key, int lo, int hi, const std::string& what, Messages& out,
               bool required) {
    auto it = instance.find(key);
    if (it == instance.end()) {
        if (required) out.push_back(inQuotes(key) + " is missing (" + what + ")");
        return 0;
    }
    if (!it->is_number_integer()) {
        out.push_back(inQuotes(key) + " must be a frame number");
        return 0;
    }
    int f = it->get<int>();
    if (f < lo || f > hi) {
        out.push_back(inQuotes(key) + " " + std::to_string(f) + " must lie from " + std::to_string(lo) + " to " +
                      std::to_string(hi) + " (" + what + ")");
        return 0;
    }
    return f;
}

// Bad entries are reported one by one, so a single run shows them all.
void checkFlagList(const json& instance, const char* key, const KindCheck& check, Messages& out, bool required) {
    auto it = instance.find(key);
    if (it == instance.end()) {
        if (required) out.push_back(inQuotes(key) + " is missing (a list of ProgressFlags)");
        return;
    }
    if (!it->is_array()) {
        out.push_back(inQuotes(key) + " must be a list of ProgressFlags");
        return;
    }
    for (auto& f : *it)
        if (!f.is_string() || !check.isProgressFlag(f.get<std::string>()))
            out.push_back(inQuotes(key) + ": " + describeJson(f) + " is no ProgressFlag (hit..hit62)");
}

void checkIconList(const json& instance, const char* key, const KindCheck& check, Messages& out) {
    auto it = instance.find(key);
    if (it == instance.end()) return;
    if (!it->is_array()) {
        out.push_back(inQuotes(key) + " must be a list of icons");
        return;
    }
    for (auto& f : *it)
        if (!f.is_string() || !check.isIcon(f.get<std::string>()))
            out.push_back(inQuotes(key) + ": " + describeJson(f) + " is no icon of the room");
}

// An optional key may be left out, but once present it must hold at least one entry: an empty list
// is refused even when `required` is false.
void checkPickUps(const json& instance, const char* key, const KindCheck& check, Messages& out, bool required,
                  size_t maxCount) {
    auto it = instance.find(key);
    if (it == instance.end()) {
        if (required) out.push_back(inQuotes(key) + " is missing");
        return;
    }
    // A bare value is wrapped into a list of one, so a single loop serves both forms. Values of
    // the wrong type are wrapped as well and go on to checkPickUp.
    json list = it->is_array() ? *it : json::array({*it});
    // A wrong count ends the check: with maxCount 4, five entries give this one message and none
    // of them is looked at.
    if (list.empty() || list.size() > maxCount) {
        out.push_back(inQuotes(key) + " holds 1 to " + std::to_string(maxCount) + " pick-ups");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        // Entries are numbered from 1, and only when there are several: "pickUp" for a lone one,
        // "pickUp 2" for the second of three.
        std::string where = list.size() == 1 ? std::string(key) : std::string(key) + " " + std::to_string(i + 1);
        append(out, check.checkPickUp(list[i], where));
        // The type tests guard the lookups below, which would throw on an entry that is no object
        // or a name that is no string.
        if (list[i].is_object() && list[i].contains("name") && list[i]["name"].is_string()) {
            std::string name = list[i]["name"].get<std::string>();
            if (check.framesOf(name) == 0) out.push_back(where + ": " + inQuotes(name) + " is no child of the clip");
        }
    }
}

// `frames` is the clip's frame count and the highest frame allowed. With 20 frames, a second pair
// under "states" asking for frame 25 is reported as "states 2: ..." with the range 1 to 20. An
// empty list passes.
void checkFlagFramePairs(const json& instance, const char* key, int frames, const KindCheck& check, Messages& out) {
    auto it = instance.find(key);
    if (it == instance.end()) return;
    if (!it->is_array()) {
        out.push_back(inQuotes(key) + " must be a list of {\"flag\", \"frame\"}");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& pair = (*it)[i];
        std::string where = std::string(key) + " " + std::to_string(i + 1);
        if (!pair.is_object()) {
            out.push_back(where + " must be {\"flag\", \"frame\"}");
            continue;
        }
        // Gathered apart first, so that each message can be given the position of its pair.
        Messages inner;
        checkProgressFlag(pair, "flag", check, inner);
        checkFrame(pair, "frame", 1, frames, "a frame of the clip's " + std::to_string(frames), inner);
        for (auto& m : inner) out.push_back(where + ": " + m);
    }
}

// The field is required, with no optional form.
void checkHotspot(const json& j, const char* key, const KindCheck& check, Messages& out, bool allowHide) {
    auto it = j.find(key);
    if (it == j.end()) {
        out.push_back(inQuotes(key) + " is missing ({\"name\", \"to\"})");
        return;
    }
    if (!it->is_object()) {
        out.push_back(inQuotes(key) + " must be {\"name\", \"to\"}");
        return;
    }
    Messages inner;
    // Where hiding is not allowed, "hideWhenTaken" is reported as an unknown field, which is why
    // its flag is checked further down only when `allowHide` is true.
    if (allowHide)
        allowOnly(*it, {"name", "to", "hideWhenTaken"}, inner);
    else
        allowOnly(*it, {"name", "to"}, inner);
    std::string name = stringField(*it, "name"), to = stringField(*it, "to");
    if (name.empty())
        inner.push_back("\"name\" is missing");
    else if (check.framesOf(name) == 0)
        inner.push_back(inQuotes(name) + " is no child of the clip");
    // The json() default makes a missing "to" show up as null in the message.
    if (!check.isView(to)) inner.push_back("\"to\" " + describeJson(it->value("to", json())) + " is no view of the room");
    if (allowHide) checkTakenFlag(*it, "hideWhenTaken", check, inner, false);
    for (auto& m : inner) out.push_back(std::string(key) + ": " + m);
}

}  // namespace mk::kinds

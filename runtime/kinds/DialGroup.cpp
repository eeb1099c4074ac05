// `DialGroup`: dials standing on a View and handled by the room itself (`turnDial`, one handler
// per group). Solved once every arming flag is 1, every dial shows its target and the solved
// flag is still 0; then its effect runs, setting the solved flag where the room placed it.
#include "runtime/kinds/Dial.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateGroup(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"dials", "targets", "arming", "solved", "freeze", "effect", "restore", "rebuild"}, out);
    checkDials(j, [&](const std::string& n) { return check.framesOnView(check.view(), n); }, out);
    checkFlagList(j, "arming", check, out, false);
    checkProgressFlag(j, "solved", check, out);
    checkBool(j, "freeze", out);
    checkBool(j, "restore", out);
    auto effect = j.find("effect");
    if (effect == j.end() || !effect->is_array()) {
        out.push_back("\"effect\" must be a list of effects");
    } else {
        append(out, check.checkEffects(*effect, "effect"));
        std::string solved = stringField(j, "solved");
        int sets = 0;
        for (auto& e : *effect)
            if (e.is_object() && e.value("set", json()) == solved && e.value("to", json(1)) == 1) ++sets;
        if (!solved.empty() && sets != 1)
            out.push_back("\"effect\" must set the solved flag " + inQuotes(solved) +
                          " exactly once, unguarded, at its place among the steps");
    }
    if (auto rebuild = j.find("rebuild"); rebuild != j.end()) {
        if (!mk::boolField(j, "restore")) out.push_back("\"rebuild\" needs \"restore\": true");
        if (!rebuild->is_array())
            out.push_back("\"rebuild\" must be a list of effects");
        else
            append(out, check.checkEffects(*rebuild, "rebuild"));
    }
    return out;
}

void turnDial(Clip& dial, const json& j) {
    ClipPtr keep = dial.shared_from_this();
    RoomContext* room = RoomContext::of(dial);
    if (!room) return;
    // The effect may leave the View: the dials, this one included, are gone when it returns.
    ClipPtr keepRoom = room->room().shared_from_this();
    std::string solved = stringField(j, "solved");
    if (!mk::boolField(j, "freeze") || room->flag(solved) == 0) stepDial(dial);
    DialSet dials = dialsOf(j);
    auto find = [room](const std::string& n) { return room->find(n); };
    if (allFlagsSet(stringsOf(j, "arming"), *room) && dialsOnTarget(dials, find) && room->flag(solved) == 0)
        room->runEffects(j.value("effect", json::array()));
}

void armGroup(Clip&, const json& j, RoomContext& room) {
    for (auto& name : stringsOf(j, "dials")) {
        Clip* dial = room.find(name);
        if (!dial) continue;
        dial->handCursor = true;
        dial->onClick = [j](Clip& self, PointerEvent&) { turnDial(self, j); };
    }
}

// Also run by a hub for its copies of the dials (which it never arms).
void restoreGroup(Clip&, const json& j, RoomContext& room) {
    if (!mk::boolField(j, "restore") || room.flag(stringField(j, "solved")) != 1) return;
    putDialsOnTarget(dialsOf(j), [&room](const std::string& n) { return room.find(n); });
    if (auto rebuild = j.find("rebuild"); rebuild != j.end()) room.runEffects(*rebuild);
}

}  // namespace

void registerDialGroup(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.standsOnView = false;
    kind.validate = validateGroup;
    kind.arm = armGroup;
    kind.restore = restoreGroup;
    registry.add("DialGroup", std::move(kind));
}

}  // namespace mk

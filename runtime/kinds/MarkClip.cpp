// `MarkClip`: a clip whose frames are states and which has no scripts: it rests on frame 1 and
// the room moves it. Its "states" say which flag puts it on which frame when the View is
// restored; with "self" it restores itself as soon as it is created.
#include "runtime/kinds/KindSupport.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateMark(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"states", "self"}, out);
    checkFlagFramePairs(j, "states", check.framesOf(""), check, out);
    checkBool(j, "self", out);
    if (mk::boolField(j, "self") && !j.contains("states")) out.push_back("\"self\" needs \"states\"");
    return out;
}

// The last state whose flag is 1 wins, as each stopAt of the list replaces the one before.
void showStates(Clip& clip, const json& j, const RoomContext& room) {
    for (auto& pair : j.value("states", json::array()))
        if (room.flag(stringField(pair, "flag")) == 1) clip.stopAt(intField(pair, "frame", 1));
}

void attachMark(Clip& clip, const json& j, RoomContext&) {
    if (!mk::boolField(j, "self")) return;
    clip.setFrameScript(1, [j](Clip& self) {
        self.stop();
        if (RoomContext* room = RoomContext::of(self)) showStates(self, j, *room);
    });
}

void restoreMark(Clip& clip, const json& j, RoomContext& room) { showStates(clip, j, room); }

}  // namespace

void registerMarkClip(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateMark;
    kind.attach = attachMark;
    kind.restore = restoreMark;
    registry.add("MarkClip", std::move(kind));
}

}  // namespace mk

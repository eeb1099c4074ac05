// `MultiStageDoor`: a staged target whose stages the room's drop rules start in order, each a
// segment that may lock the room, and whose last rest opens it: the door's Hotspot is armed
// there, leading to another View. Restored by stage flags like any staged target, so the
// hotspot is armed again on every entry once the door is open.
#include "runtime/kinds/StagedTarget.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateDoor(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"rests", "locks", "restore", "hotspot"}, out);
    checkStagedFields(j, check, out);
    checkHotspot(j, "hotspot", check, out, false);
    checkEveryStageRestored(j, out);
    return out;
}

void attachDoor(Clip& clip, const json& j, RoomContext&) {
    FrameActions frames;
    addStagedFrames(frames, j);
    std::vector<int> rests = intsOf(j, "rests");
    const json& spot = j.value("hotspot", json::object());
    if (!rests.empty()) frames.add(rests.back(), armHotspotAction(stringField(spot, "name"), stringField(spot, "to"), {}));
    frames.install(clip);
}

void restoreDoor(Clip& clip, const json& j, RoomContext& room) {
    restoreStages(clip, j, room);
    // A hub's picture copy has no scripts: it shows the open door but leads nowhere.
    if (onCopy(j, room))
        if (Clip* spot = clip.find(stringField(j.value("hotspot", json::object()), "name"))) spot->visible = false;
}

}  // namespace

void registerMultiStageDoor(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateDoor;
    kind.attach = attachDoor;
    kind.restore = restoreDoor;
    registry.add("MultiStageDoor", std::move(kind));
}

}  // namespace mk

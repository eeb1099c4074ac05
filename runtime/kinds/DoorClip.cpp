// `DoorClip`: a reveal whose open frame also arms a Hotspot to another View. A hub may start it
// on entry (the opening was ordered elsewhere) until the flag of its frame F says it has run.
#include "runtime/kinds/DoorClip.h"
#include "runtime/kinds/RevealClip.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateDoor(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"last", "lock", "flag", "frameFlag", "pickUp", "hotspot", "startWhen"}, out);
    checkRevealFields(j, check, true, out);
    checkHotspot(j, "hotspot", check, out, true);
    checkProgressFlag(j, "startWhen", check, out, false);
    return out;
}

void addDoorFrames(FrameActions& frames, const json& j) {
    addRevealFrames(frames, j);
    const json& spot = j.value("hotspot", json::object());
    frames.add(intField(j, "last"), armHotspotAction(stringField(spot, "name"), stringField(spot, "to"),
                                                     stringField(spot, "hideWhenTaken")));
}

void attachDoor(Clip& clip, const json& j, RoomContext&) {
    FrameActions frames;
    addDoorFrames(frames, j);
    frames.install(clip);
}

void restoreDoor(Clip& clip, const json& j, RoomContext& room) {
    if (room.flag(stringField(j, "flag")) == 1) {
        showRevealOpen(clip, j, room);
        if (onCopy(j, room))
            if (Clip* spot = clip.find(stringField(j.value("hotspot", json::object()), "name"))) spot->visible = false;
        return;
    }
    // Ordered but not run yet: play it now (a picture copy only shows states, it never plays).
    std::string start = stringField(j, "startWhen");
    if (!start.empty() && room.flag(start) == 1 && !onCopy(j, room)) clip.playFrom(2);
}

}  // namespace

namespace kinds {
// The door's frames, for click targets that are doors.
void addDoorClipFrames(FrameActions& frames, const json& j) { addDoorFrames(frames, j); }
Messages checkDoorFields(const json& j, const KindCheck& check) {
    Messages out;
    checkHotspot(j, "hotspot", check, out, true);
    return out;
}
}  // namespace kinds

void registerDoorClip(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateDoor;
    kind.attach = attachDoor;
    kind.restore = restoreDoor;
    registry.add("DoorClip", std::move(kind));
}

}  // namespace mk

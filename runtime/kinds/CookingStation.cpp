// `CookingStation`: slot marks to fill first, then ordered stages, the last of which offers the
// dish. The room's drop rules (one chain over the station) fill the slots and start each stage;
// the station itself only rests, locks, shows its filled slots on creation and offers the dish.
// It never jumps by itself: the View restores the stages, latest last, so the latest wins.
#include "runtime/kinds/SlotMarks.h"
#include "runtime/kinds/StagedTarget.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateStation(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"slots", "rests", "locks", "pickUp", "restore"}, out);
    checkSlotList(j, check, MarkLook::Visible, out);
    checkStagedFields(j, check, out);
    checkEveryStageRestored(j, out);
    if (pickUpsOf(j).empty()) out.push_back("\"pickUp\" is missing (the dish, offered on the last rest)");
    return out;
}

void attachStation(Clip& clip, const json& j, RoomContext&) {
    FrameActions frames;
    addStagedFrames(frames, j);
    frames.add(1, [j](Clip& self) {
        if (RoomContext* room = RoomContext::of(self)) showMarks(self, j, "", MarkLook::Visible, *room);
    });
    frames.install(clip);
}

// A hub's picture copy has no frame-1 script, so the restore shows its filled slots.
void restoreStation(Clip& clip, const json& j, RoomContext& room) {
    if (onCopy(j, room)) showMarks(clip, j, "", MarkLook::Visible, room);
    restoreStages(clip, j, room);
}

}  // namespace

void registerCookingStation(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateStation;
    kind.attach = attachStation;
    kind.restore = restoreStation;
    registry.add("CookingStation", std::move(kind));
}

}  // namespace mk

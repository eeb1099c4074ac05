// `OverviewCopy`: a hub's copy of a close-up reveal. It never plays and never locks; the hub
// moves it open by the close-up's flag, where it offers the same item (same TakenFlag, so the
// item is taken once) and a Hotspot to the close-up, gone once the item is taken.
#include "runtime/kinds/KindSupport.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateCopy(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"last", "flag", "hotspot", "pickUp"}, out);
    int frames = check.framesOf("");
    checkFrame(j, "last", 2, frames, "the clip's last frame, within its " + std::to_string(frames) + " frames", out);
    checkProgressFlag(j, "flag", check, out);
    checkHotspot(j, "hotspot", check, out, false);
    checkPickUps(j, "pickUp", check, out);
    return out;
}

void attachCopy(Clip& clip, const json& j, RoomContext&) {
    int last = intField(j, "last");
    std::vector<PickUpSpec> pickUps = pickUpsOf(j);
    const json& spot = j.value("hotspot", json::object());
    FrameActions frames;
    frames.add(1, restAction());
    frames.add(last, restAction());
    frames.add(last, armHotspotAction(stringField(spot, "name"), stringField(spot, "to"),
                                      pickUps.empty() ? std::string() : pickUps.front().taken));
    if (!pickUps.empty()) frames.add(last, armPickUpsAction(pickUps));
    frames.install(clip);
}

void restoreCopy(Clip& clip, const json& j, RoomContext& room) {
    if (room.flag(stringField(j, "flag")) == 1) clip.stopAt(intField(j, "last"));
}

}  // namespace

void registerOverviewCopy(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateCopy;
    kind.attach = attachCopy;
    kind.restore = restoreCopy;
    registry.add("OverviewCopy", std::move(kind));
}

}  // namespace mk

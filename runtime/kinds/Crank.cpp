// `Crank`: a target that takes one item (a drop rule sends it to frame 2 and sets its "guard")
// and is then turned by clicks, one frame a click, round the cycle 2 .. N-1. Entering N-1 sets
// its "flag"; frame N is only passed through, its script sending the crank back to 2. The turned
// position is not kept: each entry of the View shows the crank on 2 again (1 without its item).
#include "runtime/kinds/KindSupport.h"

namespace mk {

namespace {

using namespace kinds;

constexpr int kMinFrames = 4;  // rest without item, first position, the flag position, the wrap

Messages validateCrank(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"guard", "flag"}, out);
    int frames = check.framesOf("");
    if (frames < kMinFrames)
        out.push_back("a Crank needs at least " + std::to_string(kMinFrames) + " frames, its symbol has " +
                      std::to_string(frames));
    checkProgressFlag(j, "guard", check, out);
    checkProgressFlag(j, "flag", check, out);
    return out;
}

void attachCrank(Clip& clip, const json& j, RoomContext&) {
    int frames = clip.totalFrames();
    FrameActions actions;
    actions.add(1, restAction());
    actions.add(2, restAction());
    actions.add(frames - 1, setFlagAction(stringField(j, "flag")));
    actions.add(frames, [](Clip& self) { self.stopAt(2); });
    actions.install(clip);
}

void turn(Clip& crank, const std::string& guard) {
    RoomContext* room = RoomContext::of(crank);
    if (!room || room->flag(guard) != 1) return;
    ClipPtr keep = crank.shared_from_this();
    crank.stepForward();
}

// Only a hub's picture copy needs this; the crank's own View places it in `arm`.
void restoreCrank(Clip& clip, const json& j, RoomContext& room) {
    if (room.flag(stringField(j, "guard")) == 1) clip.stopAt(2);
}

void armCrank(Clip& clip, const json& j, RoomContext& room) {
    std::string guard = stringField(j, "guard");
    restoreCrank(clip, j, room);
    clip.handCursor = true;
    clip.onClick = [guard](Clip& self, PointerEvent&) { turn(self, guard); };
}

}  // namespace

void registerCrank(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateCrank;
    kind.attach = attachCrank;
    kind.arm = armCrank;
    kind.restore = restoreCrank;
    registry.add("Crank", std::move(kind));
}

}  // namespace mk

// `RevealClip`: a target that plays once (started by a drop, a click or a puzzle's solve) and
// rests open on its last frame, offering its item. The room restores it by its flag.
#include "runtime/kinds/RevealClip.h"

namespace mk {

namespace kinds {

// Every problem is appended to `out`, and a "last" that comes back as 0 turns off the "frameFlag"
// range check, which needs a usable last frame to compare with.
void checkRevealFields(const json& j, const KindCheck& check, bool needsFlag, Messages& out) {
    int frames = check.framesOf("");
    int last = checkFrame(j, "last", 2, frames, "the clip's last frame, within its " + std::to_string(frames) +
                                                    " frames",
                          out);
    checkBool(j, "lock", out);
    if (needsFlag) checkProgressFlag(j, "flag", check, out);
    if (auto it = j.find("frameFlag"); it != j.end()) {
        if (!it->is_object()) {
            out.push_back("\"frameFlag\" must be {\"frame\", \"flag\"}");
        } else if (last) {
            // Collected apart so that each message can carry the "frameFlag" prefix.
            Messages inner;
            // The flag frame lies from 3 to last - 1. A "last" of 4 leaves just frame 3, while a
            // "last" of 3 would give the empty range 3 to 2, so it gets its own message.
            if (last < 4)
                inner.push_back("needs a frame between 2 and \"last\" " + std::to_string(last));
            else
                checkFrame(*it, "frame", 3, last - 1, "after frame 2 and before \"last\"", inner);
            checkProgressFlag(*it, "flag", check, inner);
            for (auto& m : inner) out.push_back("\"frameFlag\": " + m);
        }
    }
    checkPickUps(j, "pickUp", check, out);
}

void addRevealFrames(FrameActions& frames, const json& j) {
    int last = intField(j, "last");
    bool lock = mk::boolField(j, "lock");
    frames.add(1, restAction());
    // With "last" 2 the lock and the unlock both belong to frame 2, and the lock is added first.
    if (lock) frames.add(2, lockAction());
    if (auto it = j.find("frameFlag"); it != j.end() && it->is_object())
        frames.add(intField(*it, "frame"), setFlagAction(stringField(*it, "flag")));
    frames.add(last, restAction());
    if (lock) frames.add(last, unlockAction());
    if (auto pickUps = pickUpsOf(j); !pickUps.empty()) frames.add(last, armPickUpsAction(pickUps));
}

void showRevealOpen(Clip& clip, const json& j, RoomContext& room) {
    clip.stopAt(intField(j, "last"));
    // The hiding is done here for a picture copy alone; elsewhere this step leaves the item
    // children as they are.
    if (onCopy(j, room)) hideTakenItems(clip, pickUpsOf(j), room);
}

}  // namespace kinds

namespace {

using namespace kinds;

Messages validateReveal(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"last", "lock", "flag", "frameFlag", "pickUp"}, out);
    // The flag is required here because restoreReveal decides by it whether the clip opens.
    checkRevealFields(j, check, true, out);
    return out;
}

void attachReveal(Clip& clip, const json& j, RoomContext&) {
    FrameActions frames;
    addRevealFrames(frames, j);
    frames.install(clip);
}

void restoreReveal(Clip& clip, const json& j, RoomContext& room) {
    // Any value other than 1 leaves the clip where it is.
    if (room.flag(stringField(j, "flag")) == 1) showRevealOpen(clip, j, room);
}

}  // namespace

void registerRevealClip(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateReveal;
    kind.attach = attachReveal;
    kind.restore = restoreReveal;
    registry.add("RevealClip", std::move(kind));
}

}  // namespace mk

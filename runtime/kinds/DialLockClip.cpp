// `DialLockClip`: a 15-frame clip holding its own dials and its own reveal. Frame 1 arms the
// dials (and, already solved, jumps to 15); a solving click plays 2 to 15, where the prize is
// offered. Without the not-yet-solved term a solved lock opens again whenever a click leaves
// every dial on its target.
#include "platform/package/UntrustedText.h"
#include "runtime/RoomDescription.h"
#include "runtime/kinds/Dial.h"

namespace mk {

namespace {

using namespace kinds;

// Frame scripts are installed on this number and the solved lock jumps to it, so validateLock
// accepts no other frame count.
constexpr int kLockFrames = 15;

Messages validateLock(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"dials", "targets", "arming", "solved", "freeze", "notYetSolved", "restoreDials", "lock", "hides",
                  "hideCounter", "prize"},
              out);
    int frames = check.framesOf("");
    if (frames != kLockFrames)
        out.push_back("a DialLockClip has " + std::to_string(kLockFrames) + " frames, its symbol has " +
                      std::to_string(frames));
    checkDials(j, [&](const std::string& n) { return check.framesOf(n); }, out);
    checkFlagList(j, "arming", check, out, false);
    checkProgressFlag(j, "solved", check, out);
    for (const char* b : {"freeze", "notYetSolved", "restoreDials", "lock"}) checkBool(j, b, out);
    checkIconList(j, "hides", check, out);
    if (auto c = j.find("hideCounter"); c != j.end() && *c != "countNum" && *c != "countNum1")
        out.push_back("\"hideCounter\" " + describeJson(*c) + " is no counter (countNum, countNum1)");
    checkPickUps(j, "prize", check, out, true, 2);
    return out;
}

// Runs on the solving click only; a lock that is created already solved does not come through
// here. The counter is given by its name in the room description, but the clip hidden is the one
// its text names.
void hideSolveExtras(const json& j, RoomContext& room) {
    for (auto& icon : stringsOf(j, "hides"))
        if (Clip* c = room.find(icon)) c->visible = false;
    std::string counter = stringField(j, "hideCounter");
    for (auto& c : room.description().counters)
        if (c.name == counter)
            if (Clip* text = room.find(c.text.name)) text->visible = false;
}

// The lock is held weakly by the dial's handler, so a click that comes after the lock is gone does
// nothing.
void turnLockDial(Clip& dial, const ClipWeak& lockWeak, const json& j) {
    ClipPtr lock = lockWeak.lock();
    RoomContext* room = lock ? RoomContext::of(*lock) : nullptr;
    if (!room) return;
    // Playing the lock on may drop the dial, and with it the handler that owns `j`, which is still
    // read after playFrom.
    ClipPtr keep = dial.shared_from_this();
    std::string solved = stringField(j, "solved");
    if (!mk::boolField(j, "freeze") || room->flag(solved) == 0) stepDial(dial);
    // Tested after the step, so the click that brings the last dial home also opens the lock: with
    // target 3, a dial on 2 steps to 3 and solves at once.
    bool open = allFlagsSet(stringsOf(j, "arming"), *room) &&
                dialsOnTarget(dialsOf(j), [&](const std::string& n) { return lock->find(n); }) &&
                (!mk::boolField(j, "notYetSolved") || room->flag(solved) == 0);
    if (!open) return;
    lock->playFrom(2);  // with the lock option the room is locked when this returns
    room->setFlag(solved, 1);
    hideSolveExtras(j, *room);
}

void attachLock(Clip& clip, const json& j, RoomContext&) {
    FrameActions frames;
    frames.add(1, [j](Clip& self) {
        self.stop();
        ClipWeak weak = self.weak_from_this();
        DialSet dials = dialsOf(j);
        for (auto& name : dials.names)
            if (Clip* dial = self.find(name)) {
                dial->handCursor = true;
                dial->onClick = [weak, j](Clip& d, PointerEvent&) { turnLockDial(d, weak, j); };
            }
        RoomContext* room = RoomContext::of(self);
        if (!room || room->flag(stringField(j, "solved")) != 1) return;
        // Skips the reveal: frame 2 is never entered on this way, so its lock action does not run,
        // while the frame 15 actions do.
        self.stopAt(kLockFrames);  // carried out once this script returns
        // The clip still stands on frame 1 here, so the lookup reaches the dials armed above.
        if (mk::boolField(j, "restoreDials")) putDialsOnTarget(dials, [&](const std::string& n) { return self.find(n); });
    });
    bool lock = mk::boolField(j, "lock");
    if (lock) frames.add(2, lockAction());
    frames.add(kLockFrames, restAction());
    if (lock) frames.add(kLockFrames, unlockAction());
    // Reached by the reveal and by the jump from frame 1 alike, so the prize is armed on both
    // ways.
    frames.add(kLockFrames, armPickUpsAction(pickUpsOf(j, "prize")));
    frames.install(clip);
}

}  // namespace

// Needs no arm or restore hook: the frame 1 script arms the dials and brings back the solved state
// whenever the clip is created.
void registerDialLockClip(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateLock;
    kind.attach = attachLock;
    registry.add("DialLockClip", std::move(kind));
}

}  // namespace mk

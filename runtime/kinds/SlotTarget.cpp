// `SlotTarget`: a target with slot marks that show from their slot flags on its slot frame(s);
// the room's drop rules fill the slots and start its animation, which may lock the room and
// rests on R offering an item. With "selfJump" a target created already solved goes to R by
// itself; otherwise the View restores it.
#include <algorithm>

#include "runtime/kinds/KindSupport.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateSlots(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"slots", "slotFrames", "solved", "rest", "lock", "animationFrom", "selfJump", "pickUp", "opener"},
              out);
    int frames = check.framesOf("");
    // A rest frame that fails its check comes back as 0, which the "animationFrom" check below
    // allows for.
    int rest = checkFrame(j, "rest", 2, frames, "the rest frame R within the clip's " + std::to_string(frames), out);
    auto slots = j.find("slots");
    if (slots == j.end() || !slots->is_array() || slots->empty()) {
        out.push_back("\"slots\" must list the slot marks");
    } else {
        for (size_t i = 0; i < slots->size(); ++i) {
            const json& s = (*slots)[i];
            std::string where = "slot " + std::to_string(i + 1);
            Messages inner;
            allowOnly(s, {"name", "flag", "shows"}, inner);
            std::string name = stringField(s, "name"), shows = stringField(s, "shows", "visible");
            int markFrames = check.framesOf(name);
            // The empty name is tested on its own because framesOf("") answers for the clip
            // itself, as above, and would not give 0.
            if (name.empty() || markFrames == 0) inner.push_back("\"name\" must be a child of the target");
            checkProgressFlag(s, "flag", check, inner);
            if (shows != "visible" && shows != "frame" && shows != "both")
                inner.push_back("\"shows\" is \"visible\", \"frame\" or \"both\"");
            else if (shows != "visible" && markFrames && markFrames < 2)
                inner.push_back(inQuotes(name) + " needs a frame 2 to show it filled");
            for (auto& m : inner) out.push_back(where + ": " + m);
        }
    }
    if (j.contains("slotFrames")) {
        std::vector<int> sf = intsOf(j, "slotFrames");
        // Comparing the sizes refuses a list from which intsOf left something out, instead of
        // quietly using the rest of it.
        if (sf.empty() || sf.size() != j["slotFrames"].size() ||
            std::any_of(sf.begin(), sf.end(), [&](int f) { return f < 1 || f > frames; }))
            out.push_back("\"slotFrames\" must list frames of the clip");
    }
    checkProgressFlag(j, "solved", check, out);
    checkBool(j, "lock", out);
    checkBool(j, "selfJump", out);
    // The animation may not start after R. Without a valid R the clip's length is the bound, so
    // one mistake does not cause a second message.
    if (j.contains("animationFrom")) checkFrame(j, "animationFrom", 2, rest ? rest : frames, "the animation's first frame", out);
    checkPickUps(j, "pickUp", check, out);
    checkProgressFlag(j, "opener", check, out, false);
    // restoreSlots moves an opened target to the first slot frame, and attachSlots hides the marks
    // on frame 1. The first slot frame must therefore differ from 1: [5] passes, while [1] or no
    // list at all is refused.
    std::vector<int> sf = intsOf(j, "slotFrames");
    if (j.contains("opener") && (sf.empty() || sf.front() < 2))
        out.push_back("\"opener\" needs \"slotFrames\" starting on the opened frame (2 or later)");
    return out;
}

// The result is never empty, since a missing list counts as frame 1; restoreSlots relies on this
// when it takes the front entry.
std::vector<int> slotFramesOf(const json& j) {
    std::vector<int> sf = intsOf(j, "slotFrames");
    return sf.empty() ? std::vector<int>{1} : sf;
}

// Marks shown by visibility are hidden while empty; a filled one shows by visibility, by its
// frame 2, or both.
FrameScript showSlotsAction(const json& slots) {
    // The script holds its own copy of the slots, so it does not depend on the JSON passed to
    // attachSlots.
    return [slots](Clip& self) {
        RoomContext* room = RoomContext::of(self);
        if (!room) return;
        for (auto& s : slots) {
            Clip* mark = self.find(stringField(s, "name"));
            if (!mark) continue;
            std::string shows = stringField(s, "shows", "visible");
            bool filled = room->flag(stringField(s, "flag")) == 1;
            // With "frame" the mark's visibility is left alone, so an empty mark keeps showing the
            // frame it stands on. With "both" an empty mark is hidden and a filled one is shown on
            // frame 2.
            if (shows != "frame") mark->visible = filled;
            if (shows != "visible" && filled) mark->stopAt(2);
        }
    };
}

// Several actions can fall on one frame (rest, marks, jump, unlock), so they are gathered in
// FrameActions and installed together at the end.
void attachSlots(Clip& clip, const json& j, RoomContext&) {
    FrameActions frames;
    int rest = intField(j, "rest");
    bool lock = mk::boolField(j, "lock");
    frames.add(1, restAction());
    json slots = j.value("slots", json::array());
    // A target opened by another item shows no mark while closed, whatever its art puts on 1.
    if (j.contains("opener"))
        frames.add(1, [slots](Clip& self) {
            for (auto& s : slots)
                if (Clip* mark = self.find(stringField(s, "name"))) mark->visible = false;
        });
    for (int f : slotFramesOf(j)) {
        // Frame 1 already has its rest action from above.
        if (f != 1) frames.add(f, restAction());
        frames.add(f, showSlotsAction(slots));
    }
    if (mk::boolField(j, "selfJump")) {
        std::string solved = stringField(j, "solved");
        frames.add(1, [solved, rest](Clip& self) {
            RoomContext* room = RoomContext::of(self);
            // The jump is made only while the clip still stands on 1, so it does not override a
            // move that has taken it elsewhere.
            if (room && self.currentFrame() == 1 && room->flag(solved) == 1) self.stopAt(rest);
        });
    }
    // The lock sits on the first frame of the animation, 2 if none is given, and its counterpart
    // on R. If both are the same frame, the lock is added first.
    if (lock) frames.add(intField(j, "animationFrom", 2), lockAction());
    frames.add(rest, restAction());
    if (lock) frames.add(rest, unlockAction());
    if (auto pickUps = pickUpsOf(j); !pickUps.empty()) frames.add(rest, armPickUpsAction(pickUps));
    frames.install(clip);
}

void restoreSlots(Clip& clip, const json& j, RoomContext& room) {
    std::string opener = stringField(j, "opener");
    // The order of the two stops matters: the solved state comes last and wins. With slot frames
    // [5] and R 20, a target opened but unsolved ends on 5, and one with both flags set goes to 5
    // and then on to 20.
    if (!opener.empty() && room.flag(opener) == 1) clip.stopAt(slotFramesOf(j).front());
    if (room.flag(stringField(j, "solved")) == 1) clip.stopAt(intField(j, "rest"));
    if (onCopy(j, room)) hideTakenItems(clip, pickUpsOf(j), room);
}

}  // namespace

void registerSlotTarget(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateSlots;
    kind.attach = attachSlots;
    kind.restore = restoreSlots;
    registry.add("SlotTarget", std::move(kind));
}

}  // namespace mk

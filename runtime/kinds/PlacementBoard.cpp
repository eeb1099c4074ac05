// `PlacementBoard`: a slot target whose finale shows the filled slots again in an animated inner
// copy. The room's drop rules (one chain, one rule per item) fill the marks and, with the last
// slot, play the board from 2 and set its solved flag; the board rebuilds itself from the flags
// on creation (a solved board jumps to its rest L) and fills the inner copy on frames 2 and L.
#include "runtime/kinds/SlotMarks.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateBoard(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"slots", "solved", "last", "inner"}, out);
    int frames = check.framesOf("");
    // Frame 2 still takes input, 3 locks, L gives it back: L must come after 3.
    checkFrame(j, "last", 4, frames, "the rest frame L within the clip's " + std::to_string(frames), out);
    checkSlotList(j, check, MarkLook::VisibleFrame2, out);
    checkProgressFlag(j, "solved", check, out);
    std::string inner = stringField(j, "inner");
    if (inner.empty()) {
        out.push_back("\"inner\" is missing (the inner copy that holds the marks again)");
    } else if (check.framesOf(inner) == 0) {
        out.push_back("\"inner\" " + inQuotes(inner) + " is no child of the board");
    } else {
        for (auto& s : j.value("slots", json::array())) {
            std::string mark = stringField(s, "name");
            if (!mark.empty() && check.framesOf(inner + "/" + mark) < 2)
                out.push_back("\"inner\": " + inQuotes(inner) + " needs a mark " + inQuotes(mark) + " with a frame 2");
        }
    }
    return out;
}

void attachBoard(Clip& clip, const json& j, RoomContext&) {
    int last = intField(j, "last");
    std::string solved = stringField(j, "solved"), inner = stringField(j, "inner");
    FrameActions frames;
    frames.add(1, [j, solved, last](Clip& self) {
        self.stop();
        RoomContext* room = RoomContext::of(self);
        if (!room) return;
        showMarks(self, j, "", MarkLook::VisibleFrame2, *room);
        if (room->flag(solved) == 1) self.stopAt(last);
    });
    auto fillInner = [j, inner](Clip& self) {
        if (RoomContext* room = RoomContext::of(self)) showMarks(self, j, inner, MarkLook::VisibleFrame2, *room);
    };
    frames.add(2, fillInner);
    frames.add(3, lockAction());
    frames.add(last, restAction());
    frames.add(last, unlockAction());
    frames.add(last, fillInner);
    frames.install(clip);
}

}  // namespace

void registerPlacementBoard(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateBoard;
    kind.attach = attachBoard;
    registry.add("PlacementBoard", std::move(kind));
}

}  // namespace mk

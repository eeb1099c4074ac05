// `SequencerClip`: a dial of ten positions that wraps. Frames 1 to 10 are its values; reaching
// position k (k from 2 to 10) starts its child "<letter>(k-1)" from the child's frame 2. Frame 11
// is only passed through: its script sends the clip back to 1, and because a move asked for by a
// frame script lands before the outer step returns, a solve test after the step reads 1, never 11.
// It is named by a dial group or a dial-lock clip like any dial; it has no handlers of its own.
#include "runtime/kinds/KindSupport.h"

namespace mk {

namespace {

using namespace kinds;

constexpr int kPositions = 10;
constexpr int kFrames = kPositions + 1;

std::string childName(const json& j, int k) { return stringField(j, "children") + std::to_string(k); }

Messages validateSequencer(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"children"}, out);
    int frames = check.framesOf("");
    if (frames != kFrames)
        out.push_back("a SequencerClip has " + std::to_string(kFrames) + " frames, its symbol has " +
                      std::to_string(frames));
    auto letter = j.find("children");
    if (letter == j.end() || !letter->is_string() || letter->get<std::string>().empty()) {
        out.push_back("\"children\" must name the letter of the children (\"m\" for m1 .. m9)");
        return out;
    }
    for (int k = 1; k < kPositions; ++k) {
        std::string name = childName(j, k);
        int childFrames = check.framesOf(name);
        if (childFrames == 0)
            out.push_back("the sequencer has no child " + inQuotes(name));
        else if (childFrames < 2)
            out.push_back("child " + inQuotes(name) + " needs a frame 2 to be started from");
    }
    return out;
}

// A child plays its animation once and holds its last picture, instead of looping.
void startChild(Clip& sequencer, const std::string& name) {
    Clip* child = sequencer.find(name);
    if (!child) return;
    child->setFrameScript(child->totalFrames(), restAction());
    child->playFrom(2);
}

void attachSequencer(Clip& clip, const json& j, RoomContext&) {
    clip.setFrameScript(1, restAction());
    for (int frame = 2; frame <= kPositions; ++frame) {
        std::string child = childName(j, frame - 1);
        clip.setFrameScript(frame, [child](Clip& self) { startChild(self, child); });
    }
    clip.setFrameScript(kFrames, [](Clip& self) { self.stopAt(1); });
}

}  // namespace

void registerSequencerClip(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateSequencer;
    kind.attach = attachSequencer;
    registry.add("SequencerClip", std::move(kind));
}

}  // namespace mk

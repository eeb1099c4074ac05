// `StagedTarget`: one target that takes several items in a fixed order (the room's drop rules
// move it: stopAt a rest frame or playFrom a segment's first frame) and rests after each. Its
// last rest frame may offer an item; a segment may lock the room while it plays. Restored from
// (stage flag, rest frame) pairs in stage order, each by stopAt, so no segment is replayed.
// With rests [1, R] and no item it is also the plain target that a room only starts.
#include <algorithm>

#include "platform/package/UntrustedText.h"
#include "runtime/kinds/StagedTarget.h"

namespace mk {

namespace kinds {

void checkStagedFields(const json& j, const KindCheck& check, Messages& out) {
    int frames = check.framesOf("");
    std::vector<int> rests = intsOf(j, "rests");
    bool restsOk = rests.size() >= 2 && j["rests"].size() == rests.size() && rests.front() == 1 &&
                   std::is_sorted(rests.begin(), rests.end()) &&
                   std::adjacent_find(rests.begin(), rests.end()) == rests.end() && rests.back() <= frames;
    if (!restsOk) {
        out.push_back("\"rests\" must be rising frames from 1 to at most the clip's " + std::to_string(frames) +
                      ", 1 first and at least one more");
        return;
    }
    if (auto locks = j.find("locks"); locks != j.end()) {
        if (!locks->is_array()) out.push_back("\"locks\" must be a list of {\"from\", \"to\"}");
        for (size_t i = 0; locks->is_array() && i < locks->size(); ++i) {
            const json& l = (*locks)[i];
            std::string where = "\"locks\" " + std::to_string(i + 1);
            int from = intField(l, "from"), to = intField(l, "to");
            // The segment's own rest frame is the first rest at or after its first frame.
            auto rest = std::lower_bound(rests.begin(), rests.end(), from);
            if (from < 2 || rest == rests.end() || *rest == from)
                out.push_back(where + ": \"from\" must be a segment's first frame (after a rest, before the next)");
            else if (to < from || to > *rest)
                out.push_back(where + ": \"to\" must lie from \"from\" to the segment's rest frame " +
                              std::to_string(*rest));
        }
    }
    checkPickUps(j, "pickUp", check, out);
    checkFlagFramePairs(j, "restore", frames, check, out);
    for (auto& pair : j.value("restore", json::array()))
        if (pair.is_object() && pair.contains("frame") &&
            std::find(rests.begin(), rests.end(), intField(pair, "frame")) == rests.end())
            out.push_back("\"restore\": frame " + describeJson(pair["frame"]) + " is none of the rest frames");
}

void checkEveryStageRestored(const json& j, Messages& out) {
    std::vector<int> rests = intsOf(j, "rests");
    auto restore = j.find("restore");
    if (restore == j.end()) {
        out.push_back("\"restore\" is missing (one {\"flag\", \"frame\"} per stage)");
    } else if (restore->is_array() && rests.size() >= 2) {
        bool inOrder = restore->size() == rests.size() - 1;
        for (size_t i = 0; inOrder && i < restore->size(); ++i)
            inOrder = intField((*restore)[i], "frame") == rests[i + 1];
        if (!inOrder) out.push_back("\"restore\" must give each stage's rest frame, in stage order");
    }
}

void addStagedFrames(FrameActions& frames, const json& j) {
    std::vector<int> rests = intsOf(j, "rests");
    for (int r : rests) frames.add(r, restAction());
    for (auto& l : j.value("locks", json::array())) {
        frames.add(intField(l, "from"), lockAction());
        frames.add(intField(l, "to"), unlockAction());
    }
    if (auto pickUps = pickUpsOf(j); !pickUps.empty() && !rests.empty())
        frames.add(rests.back(), armPickUpsAction(pickUps));
}

void restoreStages(Clip& clip, const json& j, RoomContext& room) {
    for (auto& pair : j.value("restore", json::array()))
        if (room.flag(stringField(pair, "flag")) == 1) clip.stopAt(intField(pair, "frame", 1));
    if (onCopy(j, room)) hideTakenItems(clip, pickUpsOf(j), room);
}

}  // namespace kinds

namespace {

using namespace kinds;

Messages validateStaged(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"rests", "locks", "pickUp", "restore"}, out);
    checkStagedFields(j, check, out);
    return out;
}

void attachStaged(Clip& clip, const json& j, RoomContext&) {
    FrameActions frames;
    addStagedFrames(frames, j);
    frames.install(clip);
}

}  // namespace

void registerStagedTarget(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateStaged;
    kind.attach = attachStaged;
    kind.restore = restoreStages;
    registry.add("StagedTarget", std::move(kind));
}

}  // namespace mk

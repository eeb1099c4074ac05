#pragma once
// What the clip kinds share: reading the pick-ups and flags of an instance, checking its data
// with uniform messages, composing several actions on one frame, and telling a hub's picture
// copy from the instance's own clip.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Clip.h"
#include "runtime/RoomContext.h"
#include "runtime/kinds/ClipKind.h"

namespace mk::kinds {

using json = nlohmann::json;
using Messages = std::vector<std::string>;

// The pick-ups of an instance under `key` ("pickUp"): one object or a list of them.
std::vector<PickUpSpec> pickUpsOf(const json& instance, const char* key = "pickUp");
std::vector<std::string> stringsOf(const json& instance, const char* key);
std::vector<int> intsOf(const json& instance, const char* key);

// Several kinds put more than one action on a frame (a rest frame that also unlocks and arms);
// a clip has one script per frame, so the actions are gathered first and installed together.
class FrameActions {
public:
    void add(int frame, FrameScript action) { actions_[frame].push_back(std::move(action)); }
    void install(Clip& clip);

private:
    std::map<int, std::vector<FrameScript>> actions_;
};

// Frame-script actions that find the room again each time they run.
FrameScript restAction();
FrameScript lockAction();
FrameScript unlockAction();
FrameScript setFlagAction(const std::string& flag);
FrameScript armPickUpsAction(std::vector<PickUpSpec> pickUps);

// A Hotspot child of the clip: hand cursor on, its click takes the room to `to` (no sound);
// hidden when `hideWhenTaken` names a TakenFlag that is 1.
FrameScript armHotspotAction(std::string name, std::string to, std::string hideWhenTaken);

bool allFlagsSet(const std::vector<std::string>& flags, const RoomContext& room);

// True when the hook runs on a View other than the instance's own: the clip it was given is a
// hub's picture copy of the instance, with none of the instance's scripts.
bool onCopy(const json& instance, const RoomContext& room);
// A copy shows the item children but offers none: those already taken are hidden.
void hideTakenItems(Clip& clip, const std::vector<PickUpSpec>& pickUps, const RoomContext& room);

// --- validation, one message per problem --------------------------------------------------
std::string inQuotes(const std::string& s);
// Known keys only, so a misspelt option is not silently ignored.
void allowOnly(const json& instance, const std::vector<std::string>& keys, Messages& out);
// A required (or, with `required` false, optional) field naming a ProgressFlag.
void checkProgressFlag(const json& instance, const char* key, const KindCheck& check, Messages& out,
                       bool required = true);
void checkTakenFlag(const json& instance, const char* key, const KindCheck& check, Messages& out, bool required = true);
void checkBool(const json& instance, const char* key, Messages& out);
// An integer field within [lo, hi]; returns it (0 when missing or bad).
int checkFrame(const json& instance, const char* key, int lo, int hi, const std::string& what, Messages& out,
               bool required = true);
// A list of ProgressFlags (possibly empty).
void checkFlagList(const json& instance, const char* key, const KindCheck& check, Messages& out,
                      bool required = true);
void checkIconList(const json& instance, const char* key, const KindCheck& check, Messages& out);
// "pickUp" (object or list): each a child of the instance (path inside it) and well formed.
void checkPickUps(const json& instance, const char* key, const KindCheck& check, Messages& out,
                  bool required = false, size_t maxCount = 4);
// (flag, frame) pairs in order: [{"flag": "hit20", "frame": 15}, ...].
void checkFlagFramePairs(const json& instance, const char* key, int frames, const KindCheck& check, Messages& out);
// {"name", "to", "hideWhenTaken"}: a child of the clip, a View, a TakenFlag (when allowed).
void checkHotspot(const json& instance, const char* key, const KindCheck& check, Messages& out, bool allowHide);
void append(Messages& out, Messages more);

}  // namespace mk::kinds

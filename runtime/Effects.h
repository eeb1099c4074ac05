#pragma once
// The room's one small language of conditions and guarded effects. Drop rules, click handlers,
// view restores and the kinds' own reactions (a dial group's solve) are all effect lists, so a
// room never needs code: a room that seems to need some gets a new general effect here.
//
// Effects run on the View shown when each one runs: after {"view": ...} the next effects reach
// the new View's children, as the new View's enterView has already run (frame timing T1).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mk {

class RoomContext;
struct RoomDescription;

bool evalCondition(const nlohmann::json& condition, const RoomContext& room);  // null holds
void runEffects(const nlohmann::json& list, RoomContext& room);

// Static checks, run by the room validator. `view` is the View the list starts on ("" when it
// is not known); it follows {"view"} effects. Messages are relative ("effect 2: ...").
struct EffectCheckEnv {
    const RoomDescription* room = nullptr;
    const nlohmann::json* symbols = nullptr;  // the description's symbols
    bool dropRule = false;                    // a drop rule's effects: "$dropped" names its icon
};
std::vector<std::string> checkEffects(const nlohmann::json& list, const std::string& view, const EffectCheckEnv& env);
std::vector<std::string> checkCondition(const nlohmann::json& condition, const std::string& view,
                                        const EffectCheckEnv& env);

}  // namespace mk

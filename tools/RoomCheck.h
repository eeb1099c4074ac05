#pragma once
// The room checks the level tools run: the runtime's own reader, told which pictures the
// package holds and what each costs to draw, so a tool rejects exactly what the game would and
// lists every problem.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/package/PackageBudget.h"

namespace mk::tools {

// Every problem of a room description (empty when sound); messages start with `fileName`.
using RoomProblems = std::function<std::vector<std::string>(
    const nlohmann::json& room, const ArtWeights& art, const std::string& fileName)>;

// The runtime's checks.
RoomProblems runtimeRoomProblems();

}  // namespace mk::tools

/*
 * Adapts the runtime's room reader to the RoomProblems signature, taking the picture ids it needs
 * from the keys of the weights.
 */
#include "tools/RoomCheck.h"

#include "runtime/RoomDescription.h"

namespace mk::tools {

RoomProblems runtimeRoomProblems() {
    return [](const nlohmann::json& room, const ArtWeights& art, const std::string& fileName) {
        std::set<std::string> artIds;
        for (const auto& entry : art) artIds.insert(entry.first);
        return roomDescriptionProblems(room, fileName, nullptr, &artIds, &art);
    };
}

}  // namespace mk::tools

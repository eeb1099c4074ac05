#include "tools/RoomCheck.h"

#include "runtime/RoomDescription.h"

namespace mk::tools {

RoomProblems runtimeRoomProblems() {
    return [](const nlohmann::json& room, const std::set<std::string>& artIds, const std::string& fileName) {
        return roomDescriptionProblems(room, fileName, nullptr, &artIds);
    };
}

}  // namespace mk::tools

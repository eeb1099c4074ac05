// libFuzzer target: package bytes read as the game reads a downloaded level, the package
// reader first and then the room description with the package's art ids.
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "platform/LevelPackage.h"
#include "runtime/RoomDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mk::ParsedPackage parsed = mk::parseLevelPackage(std::span<const uint8_t>(data, size));
    if (!parsed.ok()) return 0;
    std::set<std::string> artIds;
    for (const auto& [id, svg] : parsed.package->art) artIds.insert(id);
    mk::parseRoomDescription(parsed.package->room, "level.mkl", nullptr, &artIds);
    return 0;
}

#pragma once
// Publishes packed rooms as the numbered levels a level server hands out: for each level N in
// the range it writes "levelN.mkl" (the bytes of the room that stands at that level) and
// "levelN.mkl.sig" (its signature for level N) into a folder any static http server can serve.
//
// Which room stands at level N is a setting: the room order, where level N takes the room at
// position (N - 1) mod (number of rooms). A room without a packed file is skipped with a
// warning, so the server can go live before every room exists.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/package/LevelPackage.h"

namespace mk::tools {

// game1, game2, game4 ... game10.
std::vector<std::string> defaultRoomOrder();

// The room of level N under `order` (N from 1).
std::string roomForLevel(const std::vector<std::string>& order, int level);

struct PublishOptions {
    std::filesystem::path packedRoomsDir;  // holds "<room>.mkl", as mkpack writes them
    std::filesystem::path outputDir;
    std::optional<std::string> secretKeyHex;  // nullopt: write no signatures (shipped levels)
    std::vector<std::string> roomOrder = defaultRoomOrder();
    int firstLevel = 11;
    int lastLevel = 100;
    RoomValidator validateRoom;
};

struct PublishReport {
    std::vector<int> levelsWritten;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

PublishReport publishLevels(const PublishOptions& options);

}  // namespace mk::tools

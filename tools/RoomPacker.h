#pragma once
// Packs a room folder (levels/gameN/) into one level package: its room.json becomes the room
// description and every art/*.svg one picture, named by its file stem ("art/door.svg" is
// "door"). Other files in the folder (playthrough scripts, notes) stay out of the package.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/package/LevelPackage.h"
#include "tools/RoomCheck.h"

namespace mk::tools {

struct PackResult {
    std::string packageBytes;           // empty on error
    std::string error;                  // "file: what is wrong"; empty on success
    std::vector<std::string> warnings;  // things skipped on the way
    bool ok() const { return error.empty(); }
};

// `roomProblems` checks the room against the art found; empty accepts any room object. All
// problems are joined into `error`, one a line.
PackResult packRoomFolder(const std::filesystem::path& roomDir, const RoomProblems& roomProblems = {});

}  // namespace mk::tools

#pragma once
// Checks a level package the way the game will read it, and says everything that is wrong:
// each problem names the file, the element and what is wrong with it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/package/LevelPackage.h"
#include "tools/RoomCheck.h"

namespace mk::tools {

struct CheckOptions {
    RoomProblems roomProblems;                // the room's own checks; empty accepts any room
    std::optional<std::string> publicKeyHex;  // when set, "<file>.sig" must verify with it
    std::optional<int32_t> level;             // level the signature must name; else from "levelN.mkl"
};

// Empty when the package is sound.
std::vector<std::string> checkPackageFile(const std::filesystem::path& file, const CheckOptions& options = {});

// N of a file named "levelN.mkl"; nullopt for any other name.
std::optional<int32_t> levelFromFileName(const std::filesystem::path& file);

}  // namespace mk::tools

// libFuzzer target: package bytes as the game loads a level from them: the package reader,
// then the level built from the package (room description read and checked against the
// package's art, pictures registered, the room's clips made). The pictures go again after
// each input, as when a level is left.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ArtLibrary.h"
#include "platform/LevelPackage.h"
#include "runtime/LevelRoot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mk::ParsedPackage parsed = mk::parseLevelPackage(std::span<const uint8_t>(data, size));
    if (!parsed.ok()) return 0;
    const std::string artPrefix = "fuzz/";
    mk::buildLevelFromPackage(*parsed.package, "level.mkl", artPrefix);
    mk::ArtLibrary::instance().removePrefix(artPrefix);
    return 0;
}

// libFuzzer target: package bytes read as the game reads a downloaded level, the package
// reader first, then the room description with the package's art ids, and a room it accepts
// built into its display clips as a level start builds it: what the budget lets through must
// be built in bounded memory and time as well.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/art/ArtLibrary.h"
#include "platform/package/LevelPackage.h"
#include "runtime/LevelRoot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mk::ParsedPackage parsed = mk::parseLevelPackage(std::span<const uint8_t>(data, size));
    if (!parsed.ok()) return 0;
    // A library of its own each time: nothing of one input is left for the next.
    mk::ArtLibrary art;
    mk::BuiltLevel built = mk::buildLevelFromPackage(*parsed.package, "level.mkl", art, "fuzz/");
    built.root.reset();
    return 0;
}

#pragma once
// Where the game's shipped data lies (the level packages, sounds, fonts, the level-signing key).
// The build tree and an installed copy share one layout: the programs in bin/ and the data in
// share/murkhold/ beside it, so the data is found from the executable's own folder and a copy
// runs wherever it is moved.
#include <filesystem>

namespace mk {

// $MURKHOLD_DATA_ROOT when set and not empty (tests, level authors), else the data folder
// that the layout puts beside the folder of the running executable.
std::filesystem::path dataRoot();

// The data folder of the layout for an executable in `executableDir`.
std::filesystem::path dataRootBeside(const std::filesystem::path& executableDir);

}  // namespace mk

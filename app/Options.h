#pragma once
// The command line of the murkhold executable.
#include <cstdint>
#include <optional>
#include <string>

namespace mk {

struct Options {
    bool headless = false;
    std::string script;                    // --script FILE (headless)
    std::optional<std::string> dataDir;    // --data-dir DIR: the save folder
    std::optional<std::string> levelServer;  // --level-server URL
    std::optional<double> clockMs;         // --clock MS: start time of the game's clock
    std::optional<uint64_t> seed;          // --seed N
    bool android = false;                  // --android: take the Android paths
    bool fullscreen = false;               // --fullscreen (window)
};

// Parses argv; on a bad command line returns nullopt and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

}  // namespace mk

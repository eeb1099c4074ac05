#include "platform/services/DataRoot.h"

#include <SDL.h>

#include <cstdlib>

namespace mk {

namespace {

// The executable's folder as SDL reports it (it resolves /proc/self/exe on Linux, so a symbolic
// link to the program still finds the data); the working folder when SDL cannot tell.
std::filesystem::path executableDir() {
    std::filesystem::path dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    if (dir.empty()) {
        std::error_code ec;
        dir = std::filesystem::current_path(ec);
    }
    return dir;
}

}  // namespace

std::filesystem::path dataRootBeside(const std::filesystem::path& executableDir) {
    // MURKHOLD_DATA_FROM_BIN is the layout's path from bin/ to the data folder, relative.
    return (executableDir / MURKHOLD_DATA_FROM_BIN).lexically_normal();
}

std::filesystem::path dataRoot() {
    if (const char* env = std::getenv("MURKHOLD_DATA_ROOT"); env && *env) return env;
    static const std::filesystem::path beside = dataRootBeside(executableDir());
    return beside;
}

}  // namespace mk

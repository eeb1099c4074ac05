// murkhold: the game in a window, or headless with a script (see README.md).
#include <SDL.h>

#include <cstdio>

#include "app/Game.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = mk::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "murkhold: %s\n%s", error.c_str(), mk::usageText());
        return 2;
    }
    mk::Game game(*options);
    return options->headless ? game.runScript(options->script) : game.runWindow();
}

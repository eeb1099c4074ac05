#pragma once
// A shell root that hosts levels through `host`, with a small in-level menu that covers nothing:
// what the level host's tests start from.
#include <memory>

#include "shell/LevelHost.h"

namespace mk::test {

inline std::unique_ptr<ShellRoot> shellHosting(LevelHost& host) {
    ShellHooks hooks;
    ShellOverlays overlays;
    host.install(hooks, overlays);
    overlays.sett_menu = makeSymbol("sett_menu", 2);
    auto shell = std::make_unique<ShellRoot>(std::move(hooks), std::move(overlays));
    host.bind(*shell);
    return shell;
}

}  // namespace mk::test

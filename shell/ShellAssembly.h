#pragma once
// Puts the shell together: the shell root and the parts that fill its hooks and overlays (the
// level host, the in-level menu, the store, music and lifecycle, adverts). The app makes one
// and keeps it for the life of the game.
#include <memory>
#include <string>

#include "shell/ShellRoot.h"

namespace mk {

struct ShellConfig {
    std::string levelServer;  // overrides the level server's base address when not empty
};

class ShellAssembly {
public:
    explicit ShellAssembly(const ShellConfig& config);
    ~ShellAssembly();
    ShellRoot& root() { return *root_; }

    struct Parts;  // the shell's parts, each in its own file

private:
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<ShellRoot> root_;
};

}  // namespace mk

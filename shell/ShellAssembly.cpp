#include "shell/ShellAssembly.h"

namespace mk {

// Each part of the shell that plugs into the root's hooks lives here for the game's lifetime.
struct ShellAssembly::Parts {};

ShellAssembly::ShellAssembly(const ShellConfig& config) : parts_(std::make_unique<Parts>()) {
    ShellHooks hooks;
    ShellOverlays overlays;
    root_ = std::make_unique<ShellRoot>(std::move(hooks), std::move(overlays));
    if (!config.levelServer.empty()) root_->GameMainurl = config.levelServer;
}

ShellAssembly::~ShellAssembly() = default;

}  // namespace mk

#include "shell/ShellAssembly.h"

#include "shell/Adverts.h"
#include "shell/LevelHost.h"
#include "shell/ShellPanels.h"

namespace mk {

// Each part of the shell that plugs into the root's hooks lives here for the game's lifetime.
struct ShellAssembly::Parts {
    std::unique_ptr<LevelHost> levelHost;
    Adverts adverts;
};

ShellAssembly::ShellAssembly(const ShellConfig& config) : parts_(std::make_unique<Parts>()) {
    ShellHooks hooks;
    ShellOverlays overlays;
    panels::addOverlays(overlays);
    LevelHostSettings levels = LevelHostSettings::shipped();
    levels.levelServer = config.levelServer;  // kept by the host: each list entry resets GameMainurl
    parts_->levelHost = std::make_unique<LevelHost>(std::move(levels));
    parts_->levelHost->install(hooks, overlays);
    root_ = std::make_unique<ShellRoot>(std::move(hooks), std::move(overlays));
    parts_->levelHost->bind(*root_);
    panels::installHooks(*root_);
    parts_->adverts.install(*root_);
    LevelHost* host = parts_->levelHost.get();
    root_->hooks().removeLoaderEvents = [host] { host->removeeventLevelurlLoader_fun(); };
}

ShellAssembly::~ShellAssembly() = default;

}  // namespace mk

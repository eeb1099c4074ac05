#pragma once
// The level host: the shell's side of the level contract. It starts a level (charging its
// price once, opening it for good and saving before anything is loaded), loads the level's
// package from the shipped Asset folder or the level server while `server_load` shows the
// progress, offers retry and back when that fails, attaches the loaded level root under the
// in-level menu with the shell's three frame hooks, plays the celebration when the level ends
// and removes the level.
//
// It lives beside the shell root rather than inside it because it owns the loader and the
// art of the hosted level, which the rest of the shell never touches; the root reaches it
// only through its `startLevel` and `removeLevel` hooks.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/package/PackageLoader.h"
#include "platform/display/Symbol.h"
#include "shell/ShellRoot.h"

namespace mk {

class VerifiedPackageFetch;
struct LevelPackage;

struct LevelHostSettings {
    std::string assetDir;      // folder of level1.mkl .. level10.mkl
    std::string publicKeyHex;  // the publisher's key; empty: no server level can be proven
    std::string levelServer;   // replaces `GameMainurl` when not empty
    LoadLimits limits;

    // What ships with the app: the Asset folder and the key beside the app's data.
    static LevelHostSettings shipped();
};

class LevelHost {
public:
    static constexpr double kLevelX = 100.05, kLevelY = -2;
    static constexpr int kCompletionCoins = 25;
    // How long a loaded level waits behind the download overlay for the window to make its
    // title (some tens of milliseconds at most for the shipped ones).
    static constexpr double kMaxTitleWaitMs = 250;

    enum class State { Idle, Downloading, Failed, Hosted };

    explicit LevelHost(LevelHostSettings settings);
    ~LevelHost();
    LevelHost(const LevelHost&) = delete;
    LevelHost& operator=(const LevelHost&) = delete;

    // Before the shell root is made: fills its `startLevel` and `removeLevel` hooks and hands
    // in the `server_load` and `confg_anim` overlays.
    void install(ShellHooks& hooks, ShellOverlays& overlays);
    // Once the shell root exists. The host must outlive neither the root nor the engine.
    void bind(ShellRoot& shell);

    State state() const;
    // Why the last download failed (for logs and tests; the player sees only retry and back).
    const std::string& lastError() const { return lastError_; }
    // How many level starts were charged (a retry is none).
    int charges() const { return charges_; }

    // --- the shell's operations, under the game's own names ---
    void addSwfHomebtn(int level);  // a level start from the list: charge, open, save, load
    void onprogressLoaded(uint64_t bytesLoaded, uint64_t bytesTotal);
    void ioError1();
    void onurlcompletedLoaded(ClipPtr levelRoot);
    void removeeventLevelurlLoader_fun();
    void serverRefreshfunLoaded();  // retry
    void serverloadMenufun();       // back
    void LevelGameADDHandle(ClipPtr levelRoot);
    void levelbgsoundstartfun(Clip& levelRoot);
    void levelbgsoundstartfun1(Clip& levelRoot);
    void CONGgame_handle(Clip& levelRoot);
    void removeSwfHomebtn();

private:
    void loadLevel(int level);
    void onPackage(int level, LevelPackage package);
    void onFailure(const std::string& message);
    void celebrationEnds(Clip& anim);
    Clip* serverLoad() const;
    static std::string artPrefixFor(int level);

    LevelHostSettings settings_;
    ShellRoot* shell_ = nullptr;
    // `LevelurlLoader`: a new one for every start and retry; the old one is dropped, which
    // silences it, and `generation_` turns away anything it might still have queued.
    std::unique_ptr<VerifiedPackageFetch> LevelurlLoader;
    uint64_t generation_ = 0;
    bool eventsBound_ = false;
    SymbolPtr serverLoadSymbol_;
    std::string hostedArtPrefix_;
    std::string lastError_;
    int charges_ = 0;
    // Gone with the host: what waits on the engine for it (a title being made) then lets go.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mk

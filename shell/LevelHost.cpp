#include "shell/LevelHost.h"

#include <algorithm>
#include <cstdio>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "platform/package/LevelPackage.h"
#include "platform/draw/RenderMath.h"
#include "platform/package/VerifiedPackageFetch.h"
#include "runtime/LevelRoot.h"
#include "shell/Celebration.h"
#include "shell/DownloadOverlay.h"
#include "shell/LevelLocations.h"

namespace mk {

LevelHostSettings LevelHostSettings::shipped() {
    LevelHostSettings s;
    s.assetDir = shippedAssetDir();
    s.publicKeyHex = readShippedPublicKey(appDataRoot());
    return s;
}

LevelHost::LevelHost(LevelHostSettings settings) : settings_(std::move(settings)) {
    // The base address is a folder: "/level" + N is appended to it, giving a double slash.
    if (!settings_.levelServer.empty() && settings_.levelServer.back() != '/') settings_.levelServer += '/';
}

LevelHost::~LevelHost() = default;

void LevelHost::install(ShellHooks& hooks, ShellOverlays& overlays) {
    hooks.startLevel = [this](int level) { addSwfHomebtn(level); };
    hooks.removeLevel = [this] { removeSwfHomebtn(); };
    overlays.server_load = downloadoverlay::serverLoad();
    overlays.confg_anim = celebration::confgAnim(
        [this] {
            if (shell_) shell_->payOwedCoins(MainData::kLevelEndCoinsOwed);
        },
        [this](Clip& anim) { celebrationEnds(anim); });
}

void LevelHost::bind(ShellRoot& shell) {
    shell_ = &shell;
    // Every level is hosted over its backdrop, which covers the whole stage: made ahead on the
    // screens before the first level, it costs that level's title frame nothing.
    if (Engine::exists())
        Engine::current().stage().expectSoon("level backdrop", levelBackdropSymbol(shell.art()),
                                             translation(kLevelX, kLevelY));
}

LevelHost::State LevelHost::state() const {
    if (shell_ && shell_->_Gamemc) return State::Hosted;
    if (eventsBound_) return State::Downloading;
    Clip* overlay = serverLoad();
    return overlay && overlay->visible ? State::Failed : State::Idle;
}

Clip* LevelHost::serverLoad() const { return shell_ ? shell_->overlay("server_load") : nullptr; }

std::string LevelHost::artPrefixFor(int level) { return "level" + std::to_string(level) + "/"; }

// --- level start ---

void LevelHost::addSwfHomebtn(int level) {
    if (!shell_ || level < 1 || level > kLevelCount) return;
    // One level at a time: a tap that reaches the list while a download runs (the Back key
    // unlocks input) or while a level is hosted starts nothing. The tap has locked input;
    // a download in flight releases it when it ends, a hosted level needs it back now.
    State now = state();
    if (now == State::Downloading) return;
    if (now == State::Hosted) {
        shell_->enabletrue();
        return;
    }
    // The charge belongs to the start alone: a retry loads again and leaves the balance as it
    // is then, so coins earned while the download had failed are never taken back.
    ShellRoot& s = *shell_;
    s.kept.tcoin = s.coin_avint;
    s.CrtLevelNum = level;
    s.kept.unlock(level) = true;
    if (s.shareobjmain) {
        s.shareobjmain->keep("tcoin");
        s.shareobjmain->keep(unlockKey(level));
    }
    s.UpdateCointxtfun();
    if (s.shareobjmain) s.shareobjmain->saveMainData();
    s.addstartlevelfun();
    ++charges_;
    loadLevel(level);
}

void LevelHost::loadLevel(int level) {
    ShellRoot& s = *shell_;
    Clip* overlay = serverLoad();
    for (const char* name : {"refresh_btn", "home_btn", "error_mc"})
        if (Clip* c = overlay ? overlay->child(name) : nullptr) c->visible = false;

    // Dropping the old loader silences it for good.
    LevelurlLoader = std::make_unique<VerifiedPackageFetch>(Engine::current(), settings_.limits);
    const uint64_t generation = ++generation_;

    // The entry of "level_Page" puts the shipped address back; a server given on the command
    // line wins over it every time.
    if (!settings_.levelServer.empty()) s.GameMainurl = settings_.levelServer;
    s.TmpStrurlload = levelPackageLocation(level, settings_.assetDir, s.GameMainurl);
    s.tmplevelnum = std::to_string(level);

    if (overlay) {
        overlay->visible = true;
        if (Clip* bar = overlay->child("progress_bar")) bar->stopAt(1);
        if (Clip* txt = overlay->child("txt")) txt->setText("0%");
        if (Clip* title = overlay->child("title_txt")) title->setText(downloadoverlay::kOpeningCaption);
    }

    FetchRequest request;
    request.level = level;
    request.packageLocation = s.TmpStrurlload;
    request.publicKeyHex = settings_.publicKeyHex;
    request.signature = level <= kLastShippedLevel ? SignaturePolicy::IfPresent : SignaturePolicy::Required;
    eventsBound_ = true;
    LevelurlLoader->start(std::move(request), {
        [this, generation](uint64_t loaded, uint64_t total) {
            if (generation == generation_ && eventsBound_) onprogressLoaded(loaded, total);
        },
        [this, generation, level](LevelPackage package) {
            if (generation == generation_ && eventsBound_) onPackage(level, std::move(package));
        },
        [this, generation](const std::string& message) {
            if (generation == generation_ && eventsBound_) onFailure(message);
        },
    });
}

void LevelHost::onPackage(int level, LevelPackage package) {
    const std::string prefix = artPrefixFor(level);
    BuiltLevel built = buildLevelFromPackage(package, shell_->TmpStrurlload, shell_->art(), prefix);
    if (built.ok() && built.root->totalFrames() < 3) built = {nullptr, "a level root needs at least three frames"};
    if (!built.ok()) {
        shell_->art().removePrefix(prefix);
        return onFailure(built.error);
    }
    hostedArtPrefix_ = prefix;
    onurlcompletedLoaded(built.root);
}

void LevelHost::onFailure(const std::string& message) {
    // Every reason names the package it is about, as the room reader's own messages do.
    const std::string& location = shell_->TmpStrurlload;
    lastError_ = message.rfind(location, 0) == 0 ? message : location + ": " + message;
    // The overlay shows only that the level failed; the reason, in mkcheck's words, goes here.
    std::fprintf(stderr, "murkhold: %s\n", lastError_.c_str());
    ioError1();
}

// --- download events ---

void LevelHost::onprogressLoaded(uint64_t bytesLoaded, uint64_t bytesTotal) {
    Clip* overlay = serverLoad();
    if (!overlay) return;
    int percent = downloadPercent(bytesLoaded, bytesTotal);
    if (Clip* txt = overlay->child("txt")) txt->setText(std::to_string(percent) + "%");
    if (Clip* bar = overlay->child("progress_bar")) bar->stopAt(std::max(1, percent));
}

void LevelHost::ioError1() {
    Clip* overlay = serverLoad();
    if (!overlay || !overlay->visible) return;
    removeeventLevelurlLoader_fun();
    if (Clip* picture = overlay->child("error_mc")) picture->visible = true;
    if (Clip* title = overlay->child("title_txt")) title->setText(downloadoverlay::kFailedCaption);
    if (Clip* retry = overlay->child("refresh_btn")) {
        retry->visible = true;
        retry->handCursor = true;
        retry->onClick = [this](Clip&, PointerEvent&) { serverRefreshfunLoaded(); };
    }
    if (Clip* back = overlay->child("home_btn")) {
        back->visible = true;
        back->handCursor = true;
        back->onClick = [this](Clip&, PointerEvent&) { serverloadMenufun(); };
    }
    shell_->enabletrue();
}

void LevelHost::onurlcompletedLoaded(ClipPtr levelRoot) {
    LevelGameADDHandle(std::move(levelRoot));
    removeeventLevelurlLoader_fun();
    shell_->enabletrue();
}

void LevelHost::removeeventLevelurlLoader_fun() {
    eventsBound_ = false;
    ++generation_;
    // Inside the loader's own last event it has already finished; only a running one stops.
    if (LevelurlLoader && LevelurlLoader->busy()) LevelurlLoader->cancel();
    if (shell_) shell_->Levelenterplaybtn = false;
}

void LevelHost::serverRefreshfunLoaded() {
    if (!shell_) return;
    shell_->enablefalse();
    int level = 0;
    try {
        level = std::stoi(shell_->tmplevelnum);
    } catch (...) {
        level = 0;
    }
    if (level < 1 || level > kLevelCount) {
        shell_->enabletrue();
        return;
    }
    loadLevel(level);
}

void LevelHost::serverloadMenufun() {
    removeeventLevelurlLoader_fun();
    if (Clip* overlay = serverLoad()) overlay->visible = false;
}

// --- attach and the hooks ---

void LevelHost::LevelGameADDHandle(ClipPtr root) {
    ShellRoot& s = *shell_;
    if (Clip* menu = s.overlay("sett_menu")) {
        menu->stopAt(1);
        menu->visible = true;
    }
    Clip* game1 = s.overlay("game1");
    if (game1) game1->visible = true;
    root->setPosition(kLevelX, kLevelY);
    s._Gamemc = root;
    root->stop();
    root->stopAt("start");
    if (game1) game1->addChildAt(root, 0);
    s.addstartlevelfun();
    if (Clip* overlay = serverLoad()) overlay->visible = false;
    if (LevelRoot* level = LevelRoot::of(*root)) {
        level->maintmpbgSndObj = s.tmpbgSndObj;
        level->maintmpbgSndObj1 = s.tmpbgSndObj1;
    }
    // The shell's hooks replace the level's own scripts on these frames; the last frame is
    // read now, so it is the frame the level reaches by "gover".
    root->setFrameScript(1, [this](Clip& c) { levelbgsoundstartfun(c); });
    root->setFrameScript(2, [this](Clip& c) { levelbgsoundstartfun1(c); });
    root->setFrameScript(root->totalFrames(), [this](Clip& c) { CONGgame_handle(c); });
    s.Interstitial_Adfun();
}

void LevelHost::levelbgsoundstartfun(Clip&) {}

void LevelHost::levelbgsoundstartfun1(Clip& root) {
    ShellRoot& s = *shell_;
    LevelRoot* level = LevelRoot::of(root);
    s.Levelenterplaybtn = level && level->enterplaybtn;
    if (s.kept.soundmute || s.MainGame_Pausevar) {
        if (Audio* audio = services().audio) audio->stopAll();
    } else if (s.Levelenterplaybtn) {
        s.startMusicLoop();
    }
}

void LevelHost::CONGgame_handle(Clip&) {
    ShellRoot& s = *shell_;
    // The level is won here: its coins are owed on disk at once and credited at frame 7.
    s.oweCoins(MainData::kLevelEndCoinsOwed, kCompletionCoins);
    s.enablefalse();
    if (Clip* anim = s.overlay("confg_anim")) {
        anim->visible = true;
        anim->playFrom(1);
    }
}

void LevelHost::celebrationEnds(Clip& anim) {
    anim.stop();
    if (!shell_) return;
    shell_->enablefalse();
    shell_->Interstitial_Adfun();
    shell_->removeSwfHomebtn();
    shell_->enabletrue();
    anim.visible = false;
}

// --- removal ---

void LevelHost::removeSwfHomebtn() {
    if (!shell_) return;
    ShellRoot& s = *shell_;
    s.stopMusicAndSounds();
    if (Clip* game1 = s.overlay("game1"); game1 && game1->numChildren() > 0) game1->removeChildAt(0);
    if (Clip* menu = s.overlay("sett_menu"); menu && menu->visible) {
        menu->stopAt(1);
        menu->visible = false;
    }
    s.Levelenterplaybtn = false;
    s._Gamemc.reset();
    // The level's pictures go with it; nothing of the room outlives its removal.
    if (!hostedArtPrefix_.empty()) s.art().removePrefix(hostedArtPrefix_);
    hostedArtPrefix_.clear();
}

}  // namespace mk

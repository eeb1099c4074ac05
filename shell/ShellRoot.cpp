// Start-up, the screens' entry steps, the input lock and the hand-off to other parts.
#include "shell/ShellRoot.h"

#include <map>

#include "platform/display/Engine.h"
#include "shell/ShellArt.h"
#include "shell/ShellLayout.h"
#include "shell/ShellSettings.h"

namespace mk {

namespace {

// Marks the root clip so any shell clip can find its shell root by walking up.
struct ShellLink : ClipBehaviour {
    explicit ShellLink(ShellRoot* s) : shell(s) {}
    ShellRoot* shell;
};

// The save of an engine without a storage service lives for the run only.
class MemoryStorage : public Storage {
public:
    ReadResult read(const std::string& name) override {
        auto it = files_.find(name);
        if (it == files_.end()) return {};
        return {ReadStatus::Ok, it->second};
    }
    WriteResult writeAtomic(const std::string& name, const std::vector<uint8_t>& bytes) override {
        files_[name] = bytes;
        return {};
    }
    bool rename(const std::string& from, const std::string& to) override {
        auto it = files_.find(from);
        if (it == files_.end() || files_.count(to)) return false;
        files_[to] = std::move(it->second);
        files_.erase(it);
        return true;
    }
    bool exists(const std::string& name) override { return files_.count(name) != 0; }

private:
    std::map<std::string, std::vector<uint8_t>> files_;
};

}  // namespace

ShellRoot::ShellRoot(ShellHooks hooks, ShellOverlays overlays)
    : hooks_(std::move(hooks)), art_(Engine::current().art()) {
    shellart::registerShellArt(art_);
    SymbolPtr symbol = shelllayout::shellRoot(*this, overlays);
    clip_ = Clip::create(symbol, "ShellRoot", [this](Clip& root) {
        root.setBehaviour(std::make_shared<ShellLink>(this));
        root.setFrameScript(1, [this](Clip& c) { startUp(c); });
        root.setFrameScript(2, [this](Clip& c) { enterHomePage(c); });
        root.setFrameScript(3, [this](Clip& c) { enterLevelPage(c); });
    });
    Engine::current().stage().root().addChild(clip_);
}

ShellRoot::~ShellRoot() {
    // Nothing is written here: a gift whose credit had not come yet is already owed in the
    // save, and the next start pays it.
    if (Engine::exists()) {
        Lifecycle& life = Engine::current().lifecycle();
        life.onActivate = nullptr;
        life.onDeactivate = nullptr;
        life.onBackKey = nullptr;
    }
    if (Clip* parent = clip_->parent()) parent->removeChild(clip_.get());
    clip_->setBehaviour(nullptr);
}

ShellRoot* ShellRoot::of(const Clip& clip) {
    for (const Clip* c = &clip; c; c = c->parent())
        if (auto* link = c->behaviour<ShellLink>()) return link->shell;
    return nullptr;
}

// --- input lock ---

void ShellRoot::enablefalse() {
    clip_->mouseEnabled = false;
    clip_->mouseChildren = false;
}

void ShellRoot::enabletrue() {
    clip_->mouseEnabled = true;
    clip_->mouseChildren = true;
}

bool ShellRoot::inputLocked() const { return !clip_->mouseEnabled || !clip_->mouseChildren; }

// --- start-up ---

void ShellRoot::applyStretchMode() {
    display_.stretchToFill = true;
    display_.landscape = true;
    ++display_.applications;
}

void ShellRoot::startUp(Clip& root) {
    applyStretchMode();
    root.stopAt(kMainLoad);
    root.stop();

    kept = KeptFields{};
    MainGame_Pausevar = false;

    Android_APP_ID = settings::kAndroidAppId;
    Android_Banner_AD_ID = settings::kAndroidBannerAdId;
    Android_Reward_AD_ID = settings::kAndroidRewardAdId;
    Android_Interstitial_AD_ID = settings::kAndroidInterstitialAdId;

    Lifecycle& life = Engine::current().lifecycle();
    life.onActivate = [this] { onActivateeve(); };
    life.onDeactivate = [this] { onDeActivateeve(); };

    Storage* storage = services().storage;
    if (!storage) {
        fallbackStorage_ = std::make_unique<MemoryStorage>();
        storage = fallbackStorage_.get();
    }
    shareobjmain = std::make_unique<MainData>(*storage, kept);
    if (shareobjmain->initmainshare() == MainData::LoadOutcome::CopiedIn) {
        // What a kill left owed is paid now, each debt in the write that clears it.
        payOwedCoins(MainData::kGiftCoinsOwed);
        payOwedCoins(MainData::kLevelEndCoinsOwed);
    }
}

// --- screens ---

void ShellRoot::enterHomePage(Clip& root) {
    creditPendingGift();
    if (Clip* play = root.child("play_btn")) {
        play->handCursor = true;
        play->onClick = [this](Clip&, PointerEvent&) { playpagefun(); };
    }
}

void ShellRoot::playpagefun() {
    enablefalse();
    clip_->stopAt(kLevelPage);
}

void ShellRoot::enterLevelPage(Clip& root) {
    // 1. The catalogue's tables.
    catalogue = LevelCatalogue();
    // 2. Fresh sound instances for this visit of the list.
    Audio* audio = services().audio;
    tmpbgSndObj = audio ? audio->asset("snd1") : nullptr;
    tmpbgSndObj1 = audio ? audio->asset("snd2") : nullptr;
    Levelbgsound = audio ? audio->asset("bgsound") : nullptr;
    // 3. and 4.
    GameMainurl = settings::kGameMainurl;
    Levelenterplaybtn = false;
    // 5. Always back on page 1.
    if (Clip* list = root.child("levelsel")) list->stopAt(1);
    addstartlevelfun();
    // 6.
    if (Clip* menu = root.child("sett_menu")) {
        menu->visible = false;
        // It shows over every level hosted from here: made while the list shows.
        if (Engine::exists()) Engine::current().stage().expectSoon("sett_menu", menu->symbolPtr(), menu->localToStage());
    }
    // 7.
    if (Clip* store = root.child("storebtn")) {
        store->handCursor = true;
        store->onClick = [this](Clip&, PointerEvent&) { Storemc_fun(); };
    }
    // 8. addstartlevelfun has set the arrows' visibility for page 1.
    for (const char* name : {"next_btn", "pre_btn"})
        if (Clip* arrow = root.child(name)) {
            arrow->handCursor = true;
            arrow->onClick = [this](Clip& a, PointerEvent&) { Levelselmovfun(a); };
        }
    if (Clip* pre = root.child("pre_btn")) pre->visible = false;
    // 9.
    if (Clip* txt = root.find("coin_intmc/txt")) txt->mouseEnabled = false;
    // 10. Adverts, consent and the Back key exist on Android only.
    if (services().platform.android) {
        adinit();
        ListenersForBackKey();
    }
    // 11. and 12.
    UpdateCointxtfun();
    enabletrue();
}

// --- operations of other parts ---

void ShellRoot::addSwfHomebtn(int level) {
    if (hooks_.startLevel)
        hooks_.startLevel(level);
    else
        pending_.startLevel.push_back(level);
}

void ShellRoot::removeSwfHomebtn() {
    if (hooks_.removeLevel) hooks_.removeLevel();
}

void ShellRoot::Interstitial_Adfun() {
    if (hooks_.interstitial && services().platform.android) hooks_.interstitial();
}

void ShellRoot::removeeventLevelurlLoader_fun() {
    if (hooks_.removeLoaderEvents) hooks_.removeLoaderEvents();
}

void ShellRoot::rewardvidFun() {
    if (hooks_.rewardedAdvert && services().platform.android) hooks_.rewardedAdvert();
}

void ShellRoot::Storemc_fun() { Storemc_fun1(); }

void ShellRoot::Storemc_fun1() {
    if (hooks_.openStore)
        hooks_.openStore();
    else
        ++pending_.openStore;
}

void ShellRoot::adinit() {
    if (hooks_.adinit)
        hooks_.adinit();
    else
        ++pending_.adinit;
}

void ShellRoot::ListenersForBackKey() {
    if (hooks_.listenersForBackKey)
        hooks_.listenersForBackKey();
    else
        ++pending_.listenersForBackKey;
}

void ShellRoot::onActivateeve() {
    if (hooks_.onActivate)
        hooks_.onActivate();
    else
        MainGame_Pausevar = false;
}

void ShellRoot::onDeActivateeve() {
    if (hooks_.onDeactivate) {
        hooks_.onDeactivate();
        return;
    }
    MainGame_Pausevar = true;
    if (Audio* audio = services().audio) audio->stopAll();
}

}  // namespace mk

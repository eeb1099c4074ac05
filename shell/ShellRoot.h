#pragma once
// The shell root: the app's outermost clip and the owner of every piece of shell state.
//
// Its three frames are the app's screens: "main_load" (the start-up animation), "Home_Page"
// (the home screen and its play button) and "level_Page" (the paged level list, which also
// hosts the running level, the in-level menu, the store and every overlay). The screens' entry
// steps are the frame scripts of the root clip; the operations they call are member functions
// here, split over a few files by job (start-up and screens, the level list, the coins).
//
// Work that belongs to the level loader, the store, the adverts and the lifecycle is reached
// through `ShellHooks`: each step calls its named operation, which runs the installed hook or,
// while none is installed, only records the request. So the screens keep their entry steps in
// order while those parts are built beside them.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "shell/LevelCatalogue.h"
#include "shell/MainData.h"
#include "shell/SaveFields.h"

namespace mk {

class ArtLibrary;

// What other parts of the shell plug in. Every hook is optional.
struct ShellHooks {
    // `addSwfHomebtn`: start level `level` (1..100). Called by a level tap with enough coins,
    // after `coin_avint` and `LevelStrnumtmp` are set and input is locked; the hook charges,
    // opens, saves and loads, and releases the input lock when the download ends.
    std::function<void(int level)> startLevel;
    // `Storemc_fun1`: open the store on its earn page.
    std::function<void()> openStore;
    // `adinit` and `ListenersForBackKey`: run on each entry of "level_Page", Android only.
    std::function<void()> adinit;
    std::function<void()> listenersForBackKey;
    // `onActivateeve` / `onDeActivateeve`, bound to the app's lifecycle at start-up.
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    // `removeSwfHomebtn`: remove the hosted level (the level host fills it).
    std::function<void()> removeLevel;
    // `Interstitial_Adfun`: an interstitial advert, Android only.
    std::function<void()> interstitial;
    // `removeeventLevelurlLoader_fun`: unbind the last level loader's events, if a level was
    // ever started (the level host fills it; the exit dialog calls it before the app ends).
    std::function<void()> removeLoaderEvents;
    // `rewardvidFun`: a rewarded advert, Android only (the store's earn page calls it).
    std::function<void()> rewardedAdvert;
};

// The overlays of "level_Page" (and `Exit_mc`, also on "Home_Page"). A part that builds one of
// them hands its symbol in here; a missing one gets a plain placeholder with the frames and
// named children the shell relies on. These clips are created on screen entries, after the
// shell root exists, so their inits may reach it with `ShellRoot::of`.
struct ShellOverlays {
    SymbolPtr game1, sett_menu, store_mc, gift_boxmc, server_load, confg_anim, mcadload, LoaderAnim, Exit_mc;
};

class ShellRoot {
public:
    static constexpr const char* kMainLoad = "main_load";
    static constexpr const char* kHomePage = "Home_Page";
    static constexpr const char* kLevelPage = "level_Page";
    // The start-up animation moves on to "Home_Page" at this frame.
    static constexpr int kSplashEndFrame = 100;

    // Builds the root clip, which runs the start-up at once (display mode, defaults, advert
    // ids, lifecycle handlers, the save file), and puts it on the stage of the current engine.
    explicit ShellRoot(ShellHooks hooks = {}, ShellOverlays overlays = {});
    ~ShellRoot();
    ShellRoot(const ShellRoot&) = delete;
    ShellRoot& operator=(const ShellRoot&) = delete;

    Clip& clip() { return *clip_; }
    const ClipPtr& clipPtr() const { return clip_; }
    // The shell root a shell clip hangs under (null for a clip outside the shell).
    static ShellRoot* of(const Clip& clip);
    // The label of the screen shown.
    const std::string& screen() const { return clip_->currentLabel(); }

    ShellHooks& hooks() { return hooks_; }
    // The pictures of the engine the shell stands in: its own, and those of the level it hosts.
    ArtLibrary& art() { return art_; }

    // --- input lock: a switch over the whole shell tree, not a count ---
    void enablefalse();
    void enabletrue();
    bool inputLocked() const;

    // --- screens ---
    void playpagefun();          // home play button: lock, then "level_Page"
    void applyStretchMode();     // stretch to fill, landscape (`ScaleModeClip` repeats it)

    // --- level list (LevelList.cpp) ---
    void addstartlevelfun();
    void Levelselmovfun(Clip& arrow);
    void onLevel_loadfun(Clip& button);
    void android_btn_promofun();
    void android_btn_promofun1();

    // --- coins (ShellCoins.cpp) ---
    void UpdateCointxtfun();
    void earncoin_Fun(int64_t amount = 0);
    // Coins earned ahead of their credit frame are owed in the save (MainData's debt keys):
    // `oweCoins` writes the debt with `alsoKeep` (the keys of what earned it) in one write, and
    // `payOwedCoins` credits it and clears it in one write, so a kill between the two loses
    // nothing and pays nothing twice. Any debt left by a kill is paid at the next start-up.
    void oweCoins(std::string_view debtKey, int64_t amount, std::initializer_list<std::string_view> alsoKeep = {});
    void payOwedCoins(std::string_view debtKey);
    // A drawn gift is owed from the moment its time is saved: its reward clip credits it at its
    // frame 24, and if the clip is gone before that, the home screen's entry credits it instead;
    // if the app ends first, nothing is written then and the next start pays it.
    void creditPendingGift() { payOwedCoins(MainData::kGiftCoinsOwed); }

    // --- operations of other parts, forwarded to the hooks ---
    void addSwfHomebtn(int level);
    void Storemc_fun();   // click of `storebtn`
    void Storemc_fun1();
    void adinit();
    void ListenersForBackKey();
    void onActivateeve();
    void onDeActivateeve();
    void removeSwfHomebtn();
    void Interstitial_Adfun();
    void removeeventLevelurlLoader_fun();
    void rewardvidFun();

    // --- the music loop (MusicLoop.cpp) ---
    // Starts `Levelbgsound` from its beginning, looping; a loop already playing is stopped first,
    // so there is never a second loop.
    void startMusicLoop();
    // Stops the loop if there is one, then every sound.
    void stopMusicAndSounds();

    // What was asked of a hook that is not installed yet.
    struct PendingRequests {
        std::vector<int> startLevel;
        int openStore = 0;
        int adinit = 0;
        int listenersForBackKey = 0;
    };
    const PendingRequests& pendingRequests() const { return pending_; }

    // --- the display mode the start-up asks for ---
    struct DisplayMode {
        bool stretchToFill = false;
        bool landscape = false;
        int applications = 0;  // how often it was set (start-up, and each `ScaleModeClip`)
    };
    const DisplayMode& displayMode() const { return display_; }

    // --- shell state (the names are the game's own) ---
    KeptFields kept;  // soundmute, tcoin, lastdatetimestamp, earndatetimestamp, Level*unlock...
    bool MainGame_Pausevar = false;
    std::string Android_APP_ID, Android_Banner_AD_ID, Android_Reward_AD_ID, Android_Interstitial_AD_ID;
    std::unique_ptr<MainData> shareobjmain;
    LevelCatalogue catalogue;  // `levelcoinArr`, `levelWalkArr`
    std::string GameMainurl;
    SoundAssetPtr tmpbgSndObj, tmpbgSndObj1, Levelbgsound;
    SoundChannelPtr BgSoundChanel;
    bool Levelenterplaybtn = false;
    std::string LevelStrnumtmp;
    int32_t coin_avint = 0;
    int32_t CrtLevelNum = 0;
    std::string tmplevelnum;
    std::string TmpStrurlload;
    ClipPtr _Gamemc;
    std::string crtwalkurlstring;

    // Named children of the shell root on the screen shown (null when absent).
    Clip* levelsel() const { return clip_->child("levelsel"); }
    Clip* overlay(const std::string& name) const { return clip_->child(name); }

private:
    void startUp(Clip& root);
    void enterHomePage(Clip& root);
    void enterLevelPage(Clip& root);
    void openPromotion(const std::string& link);

    ShellHooks hooks_;
    ArtLibrary& art_;
    PendingRequests pending_;
    DisplayMode display_;
    std::unique_ptr<Storage> fallbackStorage_;  // when the engine has no storage service
    ClipPtr clip_;
};

}  // namespace mk

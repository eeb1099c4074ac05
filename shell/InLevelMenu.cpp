/*
 * Builds the menu shown over a running level and handles its buttons, including the sale of
 * walkthroughs. The menu has a closed and an open frame, and frame scripts arm the buttons of
 * whichever frame is entered. The handlers find the menu and its panel again through the shell's
 * overlays, so they keep no pointers of their own. Balance, unlock flags and the mute state live
 * in the shell's kept data. Both ways to a walkthrough, from the menu button and from the panel's
 * pay button, end in Walk_URLNUM_Fun, the one place here that takes coins.
 */
#include "shell/InLevelMenu.h"

#include "platform/display/Engine.h"
#include "shell/CoinArithmetic.h"
#include "shell/PanelParts.h"
#include "shell/ShellLayout.h"
#include "shell/ShellMusic.h"

namespace mk::menu {

using namespace panel;

namespace {

// Frame numbers of the picture inside the sound button; the frame shown doubles as the toggle's
// state.
constexpr int kSoundOn = 1, kMuted = 2;
constexpr int kPagePay = 1, kPageTooFew = 2;

Clip* menuOf(ShellRoot& shell) { return shell.overlay("sett_menu"); }
// The panel is a child of the open frame alone, so this gives null while the menu is closed and
// callers have to test it.
Clip* walkPanel(ShellRoot& shell) {
    Clip* m = menuOf(shell);
    return m ? m->child("walkmc_recoin") : nullptr;
}
void closeMenu(ShellRoot& shell) {
    if (Clip* m = menuOf(shell)) m->stopAt(kClosed);
}

// --- the walkthrough panel ---

void walk_cls_fun(ShellRoot& shell) {
    if (Clip* p = walkPanel(shell)) p->visible = false;
}

// The page was chosen when the panel was built, so the balance is tested again at the click. The
// purchase runs before the menu closes; with too few coins the panel simply stays open.
void walkcoincheck_fun(ShellRoot& shell) {
    if (coins::balanceAfterPrice(shell.kept.tcoin, coins::kWalkthroughPrice) < 0) return;
    Walk_URLNUM_Fun(shell);
    shell.UpdateCointxtfun();
    walk_cls_fun(shell);
    closeMenu(shell);
}

void storemcbuymccall_fun(ShellRoot& shell) {
    walk_cls_fun(shell);
    shell.Storemc_fun1();
    closeMenu(shell);
}

// Adapts a handler that needs only the shell to a button click. The shell is looked up at the
// click, and without one the click does nothing.
template <class F>
void armForShell(Clip* c, F f) {
    arm(c, [f](Clip& b) {
        if (ShellRoot* shell = ShellRoot::of(b)) f(*shell);
    });
}

SymbolPtr messagePages() {
    auto s = makeSymbol("txtmc", 2);
    FrameDef& pay = s->frames[kPagePay - 1];
    pay.children.push_back(
        place("msg", label("msg", "Watch the walkthrough for 25 coins?", 18, 380, 40), 20, 62));
    pay.children.push_back(place("btn1", button("btn1", "btn_yes", 150, 58, "Pay 25"), 40, 128));
    pay.children.push_back(place("btn2", button("btn2", "btn_no", 150, 58, "Cancel"), 230, 128));
    FrameDef& few = s->frames[kPageTooFew - 1];
    few.children.push_back(
        place("msg", label("msg", "Too few coins: it costs 25.", 18, 380, 40), 20, 62));
    few.children.push_back(place("storebtn1", button("storebtn1", "btn_gold", 190, 58, "Get coins"), 115, 128));
    // Each page has buttons of its own, so they are armed in that page's frame script, when the
    // page is reached, rather than once for the whole symbol.
    s->init = [](Clip& pages) {
        pages.setFrameScript(kPagePay, [](Clip& p) {
            p.stop();
            armForShell(p.child("btn2"), walk_cls_fun);
            armForShell(p.child("btn1"), walkcoincheck_fun);
        });
        pages.setFrameScript(kPageTooFew, [](Clip& p) {
            p.stop();
            armForShell(p.child("storebtn1"), storemcbuymccall_fun);
        });
    };
    return s;
}

SymbolPtr walkthroughPanel() {
    auto s = makeSymbol("walkmc_recoin");
    FrameDef& f = s->frames[0];
    // Its own dim sets the panel apart from the open menu under it.
    f.art.push_back(art("dim", -190, -110));
    f.art.push_back(art("walk_panel"));
    f.children.push_back(place("walk_title", label("walk_title", "Walkthrough", 26, 420, 40, kGold), 0, 14));
    f.children.push_back(place("coin_intmc2", shelllayout::coinCounter("coin_intmc2"), 130, 58));
    f.children.push_back(place("txtmc", messagePages(), 0, 50));
    f.children.push_back(place("close_btn1", button("close_btn1", "btn_x", 48, 48), 362, 10));
    s->init = [](Clip& panelClip) {
        ShellRoot* shell = ShellRoot::of(panelClip);
        if (!shell) return;
        if (Clip* txt = panelClip.find("coin_intmc2/txt")) {
            txt->mouseEnabled = false;
            txt->setText(std::to_string(shell->kept.tcoin));
        }
        armForShell(panelClip.child("close_btn1"), walk_cls_fun);
        if (panelClip.visible) shell->UpdateCointxtfun();
        // The sign of what would be left picks the page: 25 coins leave 0 and show the pay page,
        // 24 leave -1 and show the store page.
        int64_t left = coins::balanceAfterPrice(shell->kept.tcoin, coins::kWalkthroughPrice);
        panelClip.fields["Walk_coin_avint"] = static_cast<double>(left);
        if (Clip* pages = panelClip.child("txtmc")) pages->stopAt(left < 0 ? kPageTooFew : kPagePay);
    };
    return s;
}

// --- the six buttons of the open menu ---

void closesett_menulevelbtnfun(ShellRoot& shell) { closeMenu(shell); }

// Needs no closeMenu: LevelHost::removeSwfHomebtn puts the menu back to its closed frame and hides
// it. The level is removed before the shell changes its frame.
void menu_btnsett_menulevelbtnfun(ShellRoot& shell, Clip& button) {
    disarm(&button);
    shell.removeSwfHomebtn();
    shell.clip().stopAt(ShellRoot::kHomePage);
}

void level_btnsett_menulevelbtnfun(ShellRoot& shell) { shell.removeSwfHomebtn(); }

void sound_btnsett_menulevelbtnfun(ShellRoot& shell, Clip& button) {
    Clip* state = button.child("mc");
    if (!state) return;
    // Frame 1 (sound on) gives mute = true and moves the picture to frame 2; the next tap reverses
    // both. The kept flag is set before the music call, which receives nothing but the shell.
    bool mute = state->currentFrame() == kSoundOn;
    state->stopAt(mute ? kMuted : kSoundOn);
    shell.kept.soundmute = mute;
    music::soundMUte_Bgsound(shell);
}

void earncoinlevel_btnsett_menulevelbtnfun(ShellRoot& shell) {
    closeMenu(shell);
    shell.Storemc_fun1();
}

void walknum_btnsett_menulevelbtnfun(ShellRoot& shell) {
    const int n = shell.CrtLevelNum;
    if (!LevelCatalogue::isLevelNumber(n)) return;
    if (!shell.kept.walkunlock(n)) {
        // The menu has to stay open here, because the panel is part of its open frame and would go
        // with it.
        if (Clip* p = walkPanel(shell)) p->visible = true;
        return;
    }
    closeMenu(shell);
    Walk_URLNUM_Fun(shell);
}

SymbolPtr soundButton() {
    auto state = makeSymbol("mc", 2);
    state->frames[kSoundOn - 1].art.push_back(art("icon_sound_on"));
    state->frames[kMuted - 1].art.push_back(art("icon_sound_off"));
    auto s = makeSymbol("sound_btn");
    s->hitArea = Rect{0, 0, 88, 88};
    s->frames[0].children.push_back(place("mc", state, 0, 0));
    return s;
}

}  // namespace

// The order protects the balance: level number and link are checked first, coins are debited next,
// and the link opens last. A level already unlocked skips the debit, so calling this again costs
// nothing.
void Walk_URLNUM_Fun(ShellRoot& shell) {
    const int n = shell.CrtLevelNum;
    if (!LevelCatalogue::isLevelNumber(n)) return;
    const std::string& link = shell.catalogue.walkLink(n);
    // A link that cannot be opened is not sold.
    if (!LinkOpener::isWebLink(link)) return;
    if (!shell.kept.walkunlock(n)) {
        // An empty result means the balance is short, and nothing has been changed by then. With
        // 40 coins the result is 15, which replaces the balance below.
        auto paid = coins::debitCoins(shell.kept.tcoin, coins::kWalkthroughPrice);
        if (!paid) return;
        shell.kept.walkunlock(n) = true;
        shell.kept.tcoin = *paid;
        // Unlock flag and balance are handed over in one call, so the record is not saved with the
        // coins gone and the walkthrough still locked.
        if (shell.shareobjmain) shell.shareobjmain->keepAndSave({walkunlockKey(n), "tcoin"});
        shell.UpdateCointxtfun();
    }
    shell.crtwalkurlstring = link;
    if (LinkOpener* links = services().links) links->open(link);
}

SymbolPtr settMenuSymbol() {
    auto s = makeSymbol("sett_menu", 2);
    FrameDef& closed = s->frames[kClosed - 1];
    // This mc is the button of the closed menu; the sound button has a different child of the same
    // name.
    closed.children.push_back(place("mc", button("mc", "menu_btn", 56, 56), 8, 8));

    FrameDef& open = s->frames[kOpen - 1];
    open.art.push_back(art("dim"));
    open.art.push_back(art("menu_panel", 100, 90));
    open.children.push_back(place("menu_title", label("menu_title", "Paused", 34, 600, 50, kGold), 100, 106));
    // One entry of the button row. A null icon selects soundButton, whose picture has two states.
    struct Item {
        const char* name;
        const char* icon;
        const char* caption;
    };
    const Item items[] = {{"menu_btn", "icon_home", "Home"},
                          {"level_btn", "icon_levels", "Levels"},
                          {"sound_btn", nullptr, "Sound"},
                          {"earncoinlevel_btn", "icon_coins", "Coins"},
                          {"walknum_btn", "icon_walk", "Walkthrough"}};
    // Buttons are 88 wide and 110 apart, so the row runs from 136 to 576 + 88 = 664, centred on
    // 400 like the title. Each caption is 120 wide and starts 16 further left, which centres it
    // under its button: 120 + 60 = 136 + 44 = 180.
    double x = 136;
    for (const Item& it : items) {
        SymbolPtr b = it.icon ? SymbolPtr(button(it.name, it.icon, 88, 88)) : soundButton();
        open.children.push_back(place(it.name, b, x, 186));
        std::string cap = std::string(it.name) + "_caption";
        open.children.push_back(place(cap, label(cap, it.caption, 16, 120, 26), x - 16, 280));
        x += 110;
    }
    open.children.push_back(place("close_btn_level", button("close_btn_level", "btn_x", 48, 48), 640, 98));
    open.children.push_back(place("walkmc_recoin", walkthroughPanel(), 190, 110, false));

    s->init = [](Clip& m) {
        m.setFrameScript(kClosed, [](Clip& c) {
            c.stop();
            armForShell(c.child("mc"), [](ShellRoot& shell) {
                if (Clip* menu = shell.overlay("sett_menu")) menu->stopAt(kOpen);
            });
        });
        m.setFrameScript(kOpen, [](Clip& c) {
            c.stop();
            ShellRoot* shell = ShellRoot::of(c);
            if (!shell) return;
            // The sound picture is set from the kept flag on entry, so it agrees with the setting
            // before the first tap toggles it.
            if (Clip* state = c.find("sound_btn/mc")) state->stopAt(shell->kept.soundmute ? kMuted : kSoundOn);
            armForShell(c.child("close_btn_level"), closesett_menulevelbtnfun);
            // The home and sound handlers also need the clicked button itself, so they are armed
            // directly instead of through armForShell.
            if (Clip* b = c.child("menu_btn"))
                arm(b, [](Clip& self) {
                    if (ShellRoot* sh = ShellRoot::of(self)) menu_btnsett_menulevelbtnfun(*sh, self);
                });
            armForShell(c.child("level_btn"), level_btnsett_menulevelbtnfun);
            if (Clip* b = c.child("sound_btn"))
                arm(b, [](Clip& self) {
                    if (ShellRoot* sh = ShellRoot::of(self)) sound_btnsett_menulevelbtnfun(*sh, self);
                });
            armForShell(c.child("earncoinlevel_btn"), earncoinlevel_btnsett_menulevelbtnfun);
            armForShell(c.child("walknum_btn"), walknum_btnsett_menulevelbtnfun);
        });
    };
    return s;
}

}  // namespace mk::menu

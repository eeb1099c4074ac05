/*
 * Builds the store overlay from nested symbols and gives them their behaviour through frame
 * scripts, so moving a clip to another frame can change its clicks as well as its look. Opening
 * runs from the installed hook to `Storemc_fun1`, which shows the clip and turns its tab and page;
 * a click on the tab runs `onstore_optfun`, which reads the page number from the tab's name. The
 * click handlers look the shell up with `ShellRoot::of` when they run and do nothing if there is
 * none.
 */
#include "shell/Store.h"

#include <charconv>

#include "platform/display/Engine.h"
#include "shell/DailyGift.h"
#include "shell/PanelParts.h"
#include "shell/ShellLayout.h"

namespace mk::store {

using namespace panel;

namespace {

// Frame numbers count from 1 and the `frames` vector from 0, hence the `- 1` at each index:
// `kTabOn` is `frames[1]`.
constexpr int kTabOff = 1, kTabOn = 2;
constexpr int kGiftAvailable = 1, kGiftTaken = 2;

// The page a tab stands for: the digits after its first letter ("n1" gives 1), 0 if none.
int tabPage(const std::string& name) {
    if (name.size() < 2) return 0;
    int k = 0;
    // The number must run to the end of the name: "n12" gives 12, but "n1x" and a number too big
    // for an int give 0. A minus sign is accepted, so "n-1" gives -1 and callers must test for a
    // positive page.
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), k);
    return ec == std::errc() && end == name.data() + name.size() ? k : 0;
}

void onday_earn(ShellRoot& shell) {
    if (Clip* box = shell.overlay("gift_boxmc")) box->visible = true;
}

SymbolPtr dayEarnButton() {
    auto s = makeSymbol("day_earn", 2);
    s->hitArea = Rect{0, 0, 220, 190};
    s->frames[kGiftAvailable - 1].art.push_back(art("day_earn_on"));
    s->frames[kGiftAvailable - 1].children.push_back(
        place("day_txt", label("day_txt", "Daily gift", 20, 220, 30, kGold), 0, 150));
    s->frames[kGiftTaken - 1].art.push_back(art("day_earn_off"));
    s->frames[kGiftTaken - 1].children.push_back(
        place("day_txt_off", label("day_txt_off", "Come back tomorrow", 17, 220, 30), 0, 150));
    // No hand cursor on either frame: only the click comes and goes.
    s->init = [](Clip& c) {
        c.setFrameScript(kGiftAvailable, [](Clip& self) {
            self.stop();
            self.onClick = [](Clip& b, PointerEvent&) {
                if (ShellRoot* shell = ShellRoot::of(b)) onday_earn(*shell);
            };
        });
        // The click handler belongs to the clip and not to a frame, so it would outlast the move
        // from the available frame unless cleared here.
        c.setFrameScript(kGiftTaken, [](Clip& self) {
            self.stop();
            self.onClick = nullptr;
        });
    };
    return s;
}

SymbolPtr rewardButton() {
    auto s = makeSymbol("reward_vidmc");
    s->hitArea = Rect{0, 0, 220, 190};
    s->frames[0].art.push_back(art("reward_vid"));
    s->frames[0].children.push_back(
        place("reward_txt", label("reward_txt", "Watch a video: +25", 18, 220, 30, kGold), 0, 150));
    return s;
}

SymbolPtr pageClip() {
    auto s = makeSymbol("menu_buymc", 1);
    FrameDef& earn = s->frames[kEarnPage - 1];
    earn.children.push_back(place("day_earn", dayEarnButton(), 0, 0));
    earn.children.push_back(place("reward_vidmc", rewardButton(), 260, 0));
    s->init = [](Clip& c) {
        c.setFrameScript(kEarnPage, [](Clip& page) {
            page.stop();
            page.fields["difftimeearn"] = 0;
            // The gift starts as taken, so without a shell it stays unclickable. This must come
            // before the check, or it would overwrite the frame the check chose.
            if (Clip* day = page.child("day_earn")) day->stopAt(kGiftTaken);
            if (ShellRoot* shell = ShellRoot::of(page)) gift::restatuscheckMcfun(*shell, page);
            arm(page.child("reward_vidmc"), [](Clip& b) {
                if (ShellRoot* shell = ShellRoot::of(b)) shell->rewardvidFun();
            });
        });
    };
    return s;
}

SymbolPtr tab() {
    auto s = makeSymbol("n1", 2);
    s->hitArea = Rect{0, 0, 150, 44};
    s->frames[kTabOff - 1].art.push_back(art("tab_off"));
    s->frames[kTabOn - 1].art.push_back(art("tab_on"));
    auto caption = label("tab_txt", "Earn coins", 18, 150, 44);
    s->frames[kTabOff - 1].children.push_back(place("tab_txt", caption, 0, 0));
    s->frames[kTabOn - 1].children.push_back(place("tab_txt", caption, 0, 0));
    return s;
}

}  // namespace

void Storemc_fun1(ShellRoot& shell) {
    shell.enablefalse();
    Clip* s = shell.overlay("store_mc");
    // A store already showing keeps its tab and page.
    if (s && !s->visible) {
        s->visible = true;
        Clip* n1 = s->child("n1");
        if (n1) n1->stopAt(kTabOn);
        if (Clip* page = s->child("menu_buymc")) page->stopAt(kEarnPage);
        arm(n1, [](Clip& t) {
            if (ShellRoot* sh = ShellRoot::of(t)) onstore_optfun(*sh, t);
        });
    }
    shell.enabletrue();
}

void onstore_optfun(ShellRoot& shell, Clip& tabClip) {
    shell.enablefalse();
    Clip* s = shell.overlay("store_mc");
    const int k = tabPage(tabClip.name());
    if (s) {
        // Only siblings with the clicked tab's first letter and a positive number are switched.
        // For "n1", `coin_intmc1` and `menu_buymc` give 0 and are passed over.
        for (const ClipPtr& c : s->children())
            if (tabPage(c->name()) > 0 && c->name()[0] == tabClip.name()[0])
                c->stopAt(c.get() == &tabClip ? kTabOn : kTabOff);
        Clip* page = s->child("menu_buymc");
        // `menu_buymc` has one frame, so a tab named "n2" would be highlighted while the page
        // stayed as it was.
        if (page && k >= 1 && k <= page->totalFrames()) page->stopAt(k);
    }
    shell.enabletrue();
}

SymbolPtr storeSymbol() {
    auto s = makeSymbol("store_mc");
    FrameDef& f = s->frames[0];
    f.art.push_back(art("dim"));
    f.art.push_back(art("store_panel", 130, 40));
    f.children.push_back(place("store_title", label("store_title", "Store", 34, 540, 50, kGold), 130, 52));
    f.children.push_back(place("coin_intmc1", shelllayout::coinCounter("coin_intmc1"), 160, 58));
    f.children.push_back(place("n1", tab(), 160, 122));
    f.children.push_back(place("menu_buymc", pageClip(), 170, 190));
    f.children.push_back(place("Close_btn", button("Close_btn", "btn_x", 48, 48), 610, 50));
    s->init = [](Clip& c) {
        c.setFrameScript(1, [](Clip& st) {
            st.stop();
            if (!st.visible)
                if (Clip* page = st.child("menu_buymc")) page->stopAt(kEarnPage);
            ShellRoot* shell = ShellRoot::of(st);
            // Shows the balance as it stands when this script runs; `Storemc_fun1` does not write
            // it again.
            if (Clip* txt = st.find("coin_intmc1/txt")) {
                txt->mouseEnabled = false;
                if (shell) txt->setText(std::to_string(shell->kept.tcoin));
            }
            // `buymcvisibefalfun`, without a hand cursor.
            if (Clip* close = st.child("Close_btn"))
                close->onClick = [](Clip& b, PointerEvent&) {
                    // Closing only hides the clip, which stays in the tree; `Storemc_fun1` tests
                    // the same flag to open it again.
                    if (ShellRoot* sh = ShellRoot::of(b))
                        if (Clip* store = sh->overlay("store_mc")) store->visible = false;
                };
        });
    };
    return s;
}

void install(ShellRoot& shell) {
    // The hook keeps a bare pointer to the shell that owns it, so a copy of the hook must not
    // outlive that shell.
    ShellRoot* s = &shell;
    shell.hooks().openStore = [s] { Storemc_fun1(*s); };
}

}  // namespace mk::store

/*
 * Builds the tree of symbols that the shell's root clip is created from. Small helpers make art
 * parts, text fields and placements; the screen builders combine them, and shellRoot puts the
 * results on three labelled frames. The ShellRoot constructor calls shellRoot before its own clip
 * exists, so the builders only store the shell's address, and the init and frame-script callbacks
 * use it later. Child names are a contract: ShellRoot looks clips up by these names and paths, and
 * a renamed child would silently miss its handler or text.
 */
#include "shell/ShellLayout.h"

#include <algorithm>

#include "shell/LevelCatalogue.h"
#include "shell/ShellArt.h"
#include "shell/ShellRoot.h"

namespace mk::shelllayout {

namespace {

constexpr Rgba kGold{255, 214, 110, 255};
constexpr Rgba kCream{246, 234, 210, 255};
constexpr Rgba kInk{26, 6, 16, 255};

// Takes the bare file name; shellart::id adds the prefix, so "coin" becomes "shell/coin", the id
// registerShellArt uses.
ArtPart art(const std::string& name, double x, double y, double scaleX = 1, double scaleY = 1, double alpha = 1) {
    ArtPart p;
    p.art = shellart::id(name);
    p.transform = {x, y, scaleX, scaleY, 0};
    p.tint.alpha = alpha;
    return p;
}

std::shared_ptr<Symbol> textField(const std::string& name, double sizePx, Rgba color, double boxW, double boxH,
                                  std::string initial = {}, TextAlign align = TextAlign::Center) {
    auto s = makeSymbol(name);
    s->text = TextStyle{sizePx, color, align, true, boxW, boxH};
    s->initialText = std::move(initial);
    // Labels never take a tap meant for the button they sit on.
    s->init = [](Clip& c) { c.mouseEnabled = false; };
    return s;
}

// Sets only position, visibility and init; a caller that needs more, such as the splash title's
// tint, changes the returned placement before adding it.
ChildPlacement place(std::string name, SymbolPtr symbol, double x, double y, bool visible = true,
                     ClipInit init = {}) {
    ChildPlacement p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.transform.x = x;
    p.transform.y = y;
    p.visible = visible;
    p.init = std::move(init);
    return p;
}

std::shared_ptr<Symbol> picture(const std::string& name, const std::string& artName, std::optional<Rect> hit = {}) {
    auto s = makeSymbol(name);
    s->frames[0].art.push_back(art(artName, 0, 0));
    s->hitArea = hit;
    return s;
}

// A title drawn as a dark outline, a drop shadow and the face, all text fields.
void addStyledTitle(FrameDef& frame, const std::string& text, double x, double y, double w, double h,
                    double sizePx, const std::string& prefix) {
    // One ink symbol serves the shadow and all four outline copies; only their placements differ.
    auto ink = textField(prefix + "_ink", sizePx, kInk, w, h, text);
    // The outline grows with the text but stays at least 1.5 wide: size 58 gives about 2.07, while
    // size 32 would give 1.14 and is raised to 1.5.
    const double o = std::max(1.5, sizePx / 28);
    frame.children.push_back(place(prefix + "_shadow", ink, x + o * 1.5, y + o * 2.5));
    int i = 0;
    // Shifts the ink left, right, up and down by the outline width; the counter gives each copy
    // its own child name, from _outline1 to _outline4.
    for (auto [dx, dy] : {std::pair{-o, 0.0}, {o, 0.0}, {0.0, -o}, {0.0, o}})
        frame.children.push_back(place(prefix + "_outline" + std::to_string(++i), ink, x + dx, y + dy));
    // The gold face is added last so that it lies over the ink copies.
    frame.children.push_back(place(prefix + "_txt", textField(prefix + "_txt", sizePx, kGold, w, h, text), x, y));
}

double easeOut(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

}  // namespace

SymbolPtr splashClip(ShellRoot& shell) {
    constexpr int kFrames = ShellRoot::kSplashEndFrame;
    auto s = makeSymbol("SplashClip", kFrames);
    s->autoPlay = true;
    // The title fades in over a few steps; each step is its own symbol so the clip is made
    // anew with that step's tint, and the last step lives on to the end.
    constexpr int kTitleFrom = 36, kFadeSteps = 10;
    std::vector<SymbolPtr> titleSteps;
    for (int i = 0; i < kFadeSteps; ++i)
        titleSteps.push_back(textField("splash_title", 52, kGold, 400, 64, "Murkhold"));
    auto tagline = textField("splash_tagline", 18, kCream, 400, 28, "Loading the keep...");
    for (int f = 1; f <= kFrames; ++f) {
        // Frame numbers start at 1 and the vector at 0, hence the minus one.
        FrameDef& def = s->frames[static_cast<size_t>(f - 1)];
        def.art.push_back(art("splash_bg", 0, 0));
        // The emblem's entrance takes frames 1 to 40: e is 0 on frame 1 and 1 on frame 40, and the
        // clamp holds it there for the rest of the clip.
        double e = easeOut(std::clamp((f - 1) / 39.0, 0.0, 1.0));
        double scale = 0.55 + 0.45 * e;
        // Subtracting 110 times the drawn scale keeps the picture's point (110, 110) fixed at
        // (400, 168) while it grows. On frame 1 the scale is 0.44 and x is 351.6; from frame 40
        // they are 0.8 and 312. The same e serves as alpha, so the emblem fades in as it grows.
        def.art.push_back(art("splash_emblem", 400 - 110 * scale * 0.8, 168 - 110 * scale * 0.8, scale * 0.8,
                              scale * 0.8, e));
        def.art.push_back(art("splash_bar_track", 250, 410));
        // The bar is stretched in x only and reaches full width on the last frame. The cast
        // matters: integer division would give 0 on every earlier frame.
        def.art.push_back(art("splash_bar_fill", 250, 410, f / double(kFrames), 1));
        if (f >= kTitleFrom) {
            // Each step lasts two frames: 36 and 37 give step 0 with alpha 0.1, 38 gives step 1
            // with 0.2, and from 54 on the cap holds step 9 with alpha 1.
            int step = std::min((f - kTitleFrom) / 2, kFadeSteps - 1);
            ChildPlacement title = place("splash_title", titleSteps[static_cast<size_t>(step)], 200, 292);
            title.tint.alpha = (step + 1) / double(kFadeSteps);
            def.children.push_back(title);
            def.children.push_back(place("splash_tagline", tagline, 200, 374));
        }
    }
    ShellRoot* owner = &shell;
    s->init = [owner](Clip& c) {
        // The move to the home page is requested before the splash pictures are released, as the
        // splash still draws them until it is left. The script works through the captured shell
        // and ignores the clip passed in.
        c.setFrameScript(kFrames, [owner](Clip&) {
            owner->clip().stopAt(ShellRoot::kHomePage);
            shellart::releaseSplashArt(owner->art());
        });
    };
    return s;
}

SymbolPtr scaleModeClip(ShellRoot& shell) {
    auto s = makeSymbol("ScaleModeClip");
    ShellRoot* owner = &shell;
    // applyStretchMode touches only the shell's display settings, so this init does not need the
    // root clip to be assigned yet.
    s->init = [owner](Clip&) { owner->applyStretchMode(); };
    return s;
}

// One symbol serves every level, so nothing here depends on the level; levelsel writes the number
// through each placement's init.
SymbolPtr levelButton() {
    auto s = makeSymbol("LevelButton");
    s->frames[0].art.push_back(art("level_btn", 0, 0));
    s->hitArea = Rect{0, 0, 150, 132};
    auto& kids = s->frames[0].children;
    kids.push_back(place("num_txt", textField("num_txt", 44, kCream, 150, 56), 0, 22));

    auto coin = makeSymbol("coin_mc");
    coin->frames[0].art.push_back(art("price_plate", 0, 0));
    coin->frames[0].children.push_back(place("txt", textField("txt", 19, kCream, 112, 32), 0, 0));
    kids.push_back(place("coin_mc", coin, 19, 88));

    auto lock = makeSymbol("lock_mc", 2);
    lock->frames[0].art.push_back(art("lock_closed", 0, 0));
    lock->frames[1].art.push_back(art("lock_open", 0, 0));
    kids.push_back(place("lock_mc", lock, 108, -8));
    return s;
}

SymbolPtr levelsel(ShellRoot& shell) {
    auto s = makeSymbol("levelsel", LevelCatalogue::kPageCount);
    auto button = levelButton();
    for (int page = 1; page <= LevelCatalogue::kPageCount; ++page) {
        FrameDef& def = s->frames[static_cast<size_t>(page - 1)];
        auto [first, last] = LevelCatalogue::levelsOn(page);
        // Both ends of the page's range are included.
        for (int n = first; n <= last; ++n) {
            Point at = LevelCatalogue::buttonPosition(n);
            // n is captured by value because the init runs when the button is created, long after
            // this loop has ended.
            def.children.push_back(place(LevelCatalogue::buttonName(n), button, at.x, at.y, true, [n](Clip& b) {
                if (Clip* t = b.child("num_txt")) t->setText(std::to_string(n));
            }));
        }
        std::string label = std::to_string(page) + " / " + std::to_string(LevelCatalogue::kPageCount);
        // One symbol per page, so the page number is made anew with each page.
        def.children.push_back(place("page_txt", textField("page_txt", 18, kCream, 200, 26, label), 300, 440));
        if (page == LevelCatalogue::kPromotionPage) {
            auto promo1 = picture("android_btn_promo", "promo1", Rect{0, 0, 170, 52});
            promo1->frames[0].children.push_back(
                place("txt", textField("txt", 17, kCream, 130, 52, "Tidewatch"), 36, 0));
            auto promo2 = picture("android_btn_promo1", "promo2", Rect{0, 0, 170, 52});
            promo2->frames[0].children.push_back(
                place("txt", textField("txt", 17, kCream, 130, 52, "Emberhall"), 36, 0));
            def.children.push_back(place("android_btn_promo", promo1, 215, 386));
            def.children.push_back(place("android_btn_promo1", promo2, 415, 386));
        }
    }
    ShellRoot* owner = &shell;
    s->init = [owner](Clip& c) {
        // Each time the list comes to the promotion page, its two buttons are armed.
        c.setFrameScript(LevelCatalogue::kPromotionPage, [owner](Clip& list) {
            // The promotion buttons stand on this frame alone, so they are looked up when the page
            // is reached and not in the list's init.
            if (Clip* b = list.child("android_btn_promo")) {
                b->handCursor = true;
                b->onClick = [owner](Clip&, PointerEvent&) { owner->android_btn_promofun(); };
            }
            if (Clip* b = list.child("android_btn_promo1")) {
                b->handCursor = true;
                b->onClick = [owner](Clip&, PointerEvent&) { owner->android_btn_promofun1(); };
            }
        });
    };
    return s;
}

// The field starts empty. UpdateCointxtfun fills it through paths ending in "/txt", so the child
// must keep that name.
SymbolPtr coinCounter(const char* name) {
    auto s = makeSymbol(name);
    s->frames[0].art.push_back(art("coin_counter", 0, 0));
    s->frames[0].art.push_back(art("coin", 5, 4));
    s->frames[0].children.push_back(place("txt", textField("txt", 22, kGold, 108, 44), 44, 0));
    return s;
}

SymbolPtr placeholderOverlay(const char* name, int frames) {
    auto s = makeSymbol(name, frames);
    for (auto& f : s->frames) {
        f.art.push_back(art("dim", 0, 0));
        f.art.push_back(art("panel", 120, 70));
    }
    // The counters the coin refresh looks for live inside two of the overlays.
    std::string n = name;
    // Comparing a std::string compares the text; two const char pointers would compare addresses.
    if (n == "store_mc") s->frames[0].children.push_back(place("coin_intmc1", coinCounter("coin_intmc1"), 320, 90));
    // The frame count is checked first because the panel goes on frame 2, the only frame on which
    // UpdateCointxtfun looks for it.
    if (n == "sett_menu" && frames >= 2) {
        auto panel = makeSymbol("walkmc_recoin");
        panel->frames[0].children.push_back(place("coin_intmc2", coinCounter("coin_intmc2"), 0, 0));
        s->frames[1].children.push_back(place("walkmc_recoin", panel, 320, 200, false));
    }
    return s;
}

// The frame order must stay load, home, list: ShellRoot attaches its entry scripts by the numbers
// 1, 2 and 3, but moves between the screens by label.
SymbolPtr shellRoot(ShellRoot& shell, const ShellOverlays& o) {
    auto s = makeSymbol("ShellRoot", 3);
    FrameDef& load = s->frames[0];
    FrameDef& home = s->frames[1];
    FrameDef& list = s->frames[2];
    load.label = ShellRoot::kMainLoad;
    home.label = ShellRoot::kHomePage;
    list.label = ShellRoot::kLevelPage;

    auto pick = [](const SymbolPtr& given, const char* name, int frames) {
        return given ? given : placeholderOverlay(name, frames);
    };
    // The home page and the level page both place this one symbol, each as its own child and
    // hidden at first.
    SymbolPtr exitDialog = pick(o.Exit_mc, "Exit_mc", 1);

    // "main_load": the start-up animation.
    load.children.push_back(place("ScaleModeClip", scaleModeClip(shell), 0, 0));
    load.children.push_back(place("SplashClip", splashClip(shell), 0, 0));

    // "Home_Page": the keep at dusk, the title and the big play button.
    home.art.push_back(art("home_bg", 0, 0));
    home.art.push_back(art("title_banner", 140, 26));
    addStyledTitle(home, "Murkhold", 186, 44, 428, 66, 58, "title");
    home.children.push_back(
        place("tagline_txt", textField("tagline_txt", 18, kCream, 400, 28, "Escape the rooms of the old keep"), 200,
              134));
    home.children.push_back(place("play_btn", picture("play_btn", "play_btn", Rect{6, 4, 158, 160}), 315, 196));
    home.children.push_back(place("Exit_mc", exitDialog, 0, 0, false));

    // "level_Page": the list under its top bar, then the hosted level, the menu and overlays.
    list.art.push_back(art("level_bg", 0, 0));
    list.children.push_back(place("levelsel", levelsel(shell), kLevelselX, kLevelselY));
    list.children.push_back(place("next_btn", picture("next_btn", "arrow_next", Rect{0, 0, 64, 78}), 714, 190));
    list.children.push_back(place("pre_btn", picture("pre_btn", "arrow_prev", Rect{0, 0, 64, 78}), 22, 190));
    list.children.push_back(place("storebtn", picture("storebtn", "store_btn", Rect{0, 0, 64, 64}), 556, 2));
    list.children.push_back(place("coin_intmc", coinCounter("coin_intmc"), 628, 10));
    addStyledTitle(list, "Select Level", 200, 10, 400, 44, 32, "heading");
    // An absent game1 becomes an empty symbol and not a placeholder: it is placed visible, and a
    // placeholder's dim layer and panel would cover the list.
    list.children.push_back(place("game1", o.game1 ? o.game1 : makeSymbol("game1"), 0, 0));
    // Placed visible, unlike the overlays after it; enterLevelPage hides it on entry.
    list.children.push_back(place("sett_menu", pick(o.sett_menu, "sett_menu", 2), 0, 0));
    list.children.push_back(place("store_mc", pick(o.store_mc, "store_mc", 1), 0, 0, false));
    list.children.push_back(place("gift_boxmc", pick(o.gift_boxmc, "gift_boxmc", 1), 0, 0, false));
    list.children.push_back(place("server_load", pick(o.server_load, "server_load", 1), 0, 0, false));
    list.children.push_back(place("confg_anim", pick(o.confg_anim, "confg_anim", 72), 0, 0, false));
    list.children.push_back(place("mcadload", pick(o.mcadload, "mcadload", 1), 0, 0, false));
    list.children.push_back(place("LoaderAnim", pick(o.LoaderAnim, "LoaderAnim", 1), 0, 0, false));
    list.children.push_back(place("Exit_mc", exitDialog, 0, 0, false));
    return s;
}

}  // namespace mk::shelllayout

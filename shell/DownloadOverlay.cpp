/*
 * Builds the symbol tree of the download panel: a dimmed backdrop, a title, a progress bar, a
 * percentage text, an error picture and two round buttons. Only the layout is made here. LevelHost
 * installs the symbol as an overlay and finds the children by instance name while a package loads,
 * so the names given to place have to match its lookups.
 */
#include "shell/DownloadOverlay.h"

#include "platform/display/Clip.h"
#include "shell/ShellArt.h"

namespace mk::downloadoverlay {

namespace {

constexpr Rgba kCream{246, 234, 210, 255};
constexpr Rgba kGold{255, 214, 110, 255};

ArtPart part(const std::string& name, double x, double y, double scaleX = 1) {
    ArtPart p;
    p.art = shellart::id(name);
    p.transform = {x, y, scaleX, 1, 0};
    return p;
}

ChildPlacement place(std::string name, SymbolPtr symbol, double x, double y, bool visible = true) {
    ChildPlacement p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.transform.x = x;
    p.transform.y = y;
    p.visible = visible;
    return p;
}

SymbolPtr label(const std::string& name, double sizePx, Rgba color, double w, double h, std::string text = {}) {
    auto s = makeSymbol(name);
    s->text = TextStyle{sizePx, color, TextAlign::Center, true, w, h};
    s->initialText = std::move(text);
    s->init = [](Clip& c) { c.mouseEnabled = false; };
    return s;
}

// The bar grows with the frame; frame 1 is the empty bar (0 and 1 percent alike).
SymbolPtr progressBar() {
    auto s = makeSymbol("progress_bar", kProgressFrames);
    for (int f = 1; f <= kProgressFrames; ++f) {
        FrameDef& def = s->frames[static_cast<size_t>(f - 1)];
        def.art.push_back(part("load_bar_track", 0, 0));
        // From frame 2 the fill is scaled to f/100 of its width, so frame 50 draws it at 0.5 and
        // frame 100 in full. LevelHost stops the bar at max(1, percent), which needs no further
        // conversion.
        if (f > 1) def.art.push_back(part("load_bar_fill", 0, 0, f / double(kProgressFrames)));
    }
    s->init = [](Clip& c) { c.mouseEnabled = false; };
    return s;
}

SymbolPtr roundButton(const std::string& name, const std::string& artName, const std::string& caption) {
    auto s = makeSymbol(name);
    s->frames[0].art.push_back(part(artName, 0, 0));
    // The caption box is 100 wide, so x = -14 puts its middle at -14 + 50 = 36, the middle of the
    // 72 wide hit area.
    s->frames[0].children.push_back(place("caption", label("caption", 16, kCream, 100, 24, caption), -14, 70));
    s->hitArea = Rect{0, 0, 72, 72};
    return s;
}

}  // namespace

SymbolPtr serverLoad() {
    auto s = makeSymbol("server_load");
    FrameDef& f = s->frames[0];
    f.art.push_back(part("dim", 0, 0));
    f.art.push_back(part("load_panel", 182, 90));
    // The dim layer takes every tap meant for what the overlay covers.
    s->hitArea = Rect{0, 0, 800, 480};
    f.children.push_back(place("title_txt", label("title_txt", 24, kGold, 400, 34, kOpeningCaption), 200, 170));
    f.children.push_back(place("progress_bar", progressBar(), 240, 214));
    f.children.push_back(place("txt", label("txt", 20, kCream, 120, 28, "0%"), 340, 246));
    f.children.push_back(place("error_mc", [] {
        auto e = makeSymbol("error_mc");
        e->frames[0].art.push_back(part("load_error", 0, 0));
        e->init = [](Clip& c) { c.mouseEnabled = false; };
        return e;
    }(), 340, 280, false));
    // Both buttons start hidden and without a click handler; LevelHost::ioError1 shows them and
    // sets onClick together.
    f.children.push_back(place("refresh_btn", roundButton("refresh_btn", "retry_btn", "Retry"), 232, 268, false));
    f.children.push_back(place("home_btn", roundButton("home_btn", "back_btn", "Back"), 496, 268, false));
    return s;
}

}  // namespace mk::downloadoverlay

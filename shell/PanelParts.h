#pragma once
// Small builders shared by the shell's overlay panels (in-level menu, store, gift box, exit
// dialog): a picture, a text label, a button and a placement. Each panel file only says what
// stands where, so its layout reads as a list.
#include <optional>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Symbol.h"
#include "shell/ShellArt.h"

namespace mk::panel {

constexpr Rgba kGold{255, 214, 110, 255};
constexpr Rgba kCream{246, 234, 210, 255};

inline ArtPart art(const std::string& name, double x = 0, double y = 0, double scale = 1, double alpha = 1) {
    ArtPart p;
    p.art = shellart::id(name);
    p.transform = {x, y, scale, scale, 0};
    p.tint.alpha = alpha;
    return p;
}

// A text field; it never takes the tap meant for the button it sits on.
inline std::shared_ptr<Symbol> label(const std::string& name, const std::string& text, double sizePx, double boxW,
                                     double boxH, Rgba color = kCream) {
    auto s = makeSymbol(name);
    s->text = TextStyle{sizePx, color, TextAlign::Center, true, boxW, boxH};
    s->initialText = text;
    s->init = [](Clip& c) { c.mouseEnabled = false; };
    return s;
}

inline ChildPlacement place(std::string name, SymbolPtr symbol, double x, double y, bool visible = true) {
    ChildPlacement p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.transform.x = x;
    p.transform.y = y;
    p.visible = visible;
    return p;
}

// A one-frame button drawn by one picture, hit over the picture's own box; an optional caption
// is centred on it.
inline std::shared_ptr<Symbol> button(const std::string& name, const std::string& artName, double w, double h,
                                      const std::string& caption = {}, double captionPx = 20) {
    auto s = makeSymbol(name);
    s->frames[0].art.push_back(art(artName));
    s->hitArea = Rect{0, 0, w, h};
    if (!caption.empty())
        s->frames[0].children.push_back(place(name + "_txt", label(name + "_txt", caption, captionPx, w, h), 0, 0));
    return s;
}

// Arms a clip as a button: hand cursor and a click.
template <class F>
void arm(Clip* c, F&& onClick) {
    if (!c) return;
    c->handCursor = true;
    c->onClick = [f = std::forward<F>(onClick)](Clip& self, PointerEvent&) { f(self); };
}

inline void disarm(Clip* c) {
    if (!c) return;
    c->handCursor = false;
    c->onClick = nullptr;
}

}  // namespace mk::panel

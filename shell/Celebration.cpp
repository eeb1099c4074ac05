/*
 * Lays out the whole celebration in advance: one loop derives position, scale and fade from the
 * frame number and stores them as art parts in each frame. Later parts are added after earlier
 * ones, starting with the dim layer. The host's callbacks travel with the symbol and are bound as
 * frame scripts whenever a clip is initialised from it.
 */
#include "shell/Celebration.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Clip.h"
#include "shell/ShellArt.h"

namespace mk::celebration {

namespace {

constexpr Rgba kGold{255, 214, 110, 255};
constexpr Rgba kCream{246, 234, 210, 255};

ArtPart part(const std::string& name, double x, double y, double scale = 1, double alpha = 1, double rotation = 0) {
    ArtPart p;
    p.art = shellart::id(name);
    p.transform = {x, y, scale, scale, rotation};
    p.tint.alpha = alpha;
    return p;
}

SymbolPtr label(const std::string& name, double sizePx, Rgba color, double w, double h, std::string text) {
    auto s = makeSymbol(name);
    s->text = TextStyle{sizePx, color, TextAlign::Center, true, w, h};
    s->initialText = std::move(text);
    s->init = [](Clip& c) { c.mouseEnabled = false; };
    return s;
}

ChildPlacement place(std::string name, SymbolPtr symbol, double x, double y) {
    ChildPlacement p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.transform.x = x;
    p.transform.y = y;
    return p;
}

// Runs from 0 at t = 0 to 1 at t = 1 but overshoots on the way: t = 0.5 gives 1 - 0.3375 + 0.425 =
// 1.0875. That overshoot is the pop of the stars.
double easeOutBack(double t) {
    const double c = 1.7;
    t -= 1;
    return 1 + (c + 1) * t * t * t + c * t * t;
}

// An art part of size `size` drawn with its centre at (cx, cy), scaled by `scale`.
ArtPart centred(const std::string& name, double size, double cx, double cy, double scale, double alpha = 1,
                double rotation = 0) {
    // Parts are placed by their corner, so half the scaled size is taken off. A part of size 100
    // at scale 1.2 centred on x = 400 starts at x = 340.
    return part(name, cx - size * scale / 2, cy - size * scale / 2, scale, alpha, rotation);
}

}  // namespace

SymbolPtr confgAnim(std::function<void()> onCredit, std::function<void(Clip&)> onEnd) {
    auto s = makeSymbol("confg_anim", kFrames);
    // Both labels are built once and shared by the frames that place them.
    auto title = label("title_txt", 34, kGold, 380, 48, "Level Complete!");
    auto reward = label("reward_txt", 30, kCream, 120, 40, "+25");
    for (int f = 1; f <= kFrames; ++f) {
        FrameDef& def = s->frames[static_cast<size_t>(f - 1)];
        def.art.push_back(part("dim", 0, 0));
        // Two sheets of confetti falling at different speeds, wrapping past the bottom.
        double fall = (f - 1) * 6.0;
        def.art.push_back(part("confetti", 0, std::fmod(fall, 480) - 200));
        // The offset of 240 starts this sheet half a cycle ahead, at y = 40. It moves 4.2 px a
        // frame, reaches 279.4 on frame 58 and jumps back to -196.4 on frame 59. The first sheet
        // moves 6 px a frame and ends at 226 without wrapping.
        def.art.push_back(part("confetti", 0, std::fmod(fall * 0.7 + 240, 480) - 200, 1, 0.8));
        def.art.push_back(part("celebrate_banner", 160, 90));
        // Three stars pop in one after another.
        for (int i = 0; i < 3; ++i) {
            // Each star starts 4 frames after the one before and takes 10 frames: they first show
            // on frames 2, 6 and 10 and reach full size on frames 11, 15 and 19.
            double t = std::clamp((f - 1 - i * 4) / 10.0, 0.0, 1.0);
            if (t <= 0) continue;
            double scale = (i == 1 ? 1.2 : 0.9) * easeOutBack(t);
            double cy = i == 1 ? 250 : 270;
            def.art.push_back(centred("celebrate_star", 100, 290 + i * 110, cy, scale, 1, (1 - t) * 40));
        }
        // From the credit on: a ring of coins bursts out and fades, and "+25" stays.
        if (f >= kCreditFrame) {
            double t = std::clamp((f - kCreditFrame) / 20.0, 0.0, 1.0);
            for (int k = 0; k < 8; ++k) {
                // Eight coins stand 45 degrees apart. The radius grows from 20 to 130 between
                // frames 7 and 27, and the factor 0.4 on the vertical part flattens the ring into
                // an ellipse. Alpha falls to 0.1 and stays there to the last frame.
                double a = k * 3.14159265358979 / 4;
                double r = 20 + 110 * t;
                def.art.push_back(centred("coin", 36, 400 + r * std::cos(a), 410 + r * std::sin(a) * 0.4, 1.0,
                                          1 - t * 0.9));
            }
            def.art.push_back(centred("coin", 36, 352, 348, 1.3));
            def.children.push_back(place("reward_txt", reward, 366, 328));
        }
        def.children.push_back(place("title_txt", title, 210, 112));
    }
    // The overlay takes every tap meant for what it covers.
    s->hitArea = Rect{0, 0, 800, 480};
    // The scripts copy the callbacks instead of moving them, so the symbol can initialise more
    // than one clip. Each is tested before use, because calling an empty std::function throws.
    s->init = [onCredit = std::move(onCredit), onEnd = std::move(onEnd)](Clip& c) {
        c.setFrameScript(kCreditFrame, [onCredit](Clip&) {
            if (onCredit) onCredit();
        });
        c.setFrameScript(kFrames, [onEnd](Clip& self) {
            if (onEnd) onEnd(self);
        });
    };
    return s;
}

}  // namespace mk::celebration

#include "shell/AdvertsOverlays.h"

#include <cmath>

#include "shell/PanelParts.h"

namespace mk::advertsoverlays {

namespace {

using namespace panel;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRingRadius = 30, kDotSize = 16;
constexpr double kPanelX = 240, kPanelY = 138;  // the 320 x 196 panel in the middle of the stage
constexpr double kRingX = kPanelX + 160, kRingY = kPanelY + 86;

// A dim screen, the panel, the turning ring and a caption under it.
SymbolPtr busyOverlay(const std::string& name, const std::string& caption) {
    auto s = makeSymbol(name);
    FrameDef& f = s->frames[0];
    f.art.push_back(art("dim"));
    f.art.push_back(art("busy_panel", kPanelX, kPanelY));
    f.children.push_back(place("spinner", spinner(), kRingX, kRingY));
    // 18 px keeps the longer caption on the panel: text fields never wrap.
    f.children.push_back(place("caption_txt", label("caption_txt", caption, 18, 300, 34, kGold), kPanelX + 10,
                               kPanelY + 144));
    return s;
}

}  // namespace

SymbolPtr spinner() {
    auto s = makeSymbol("spinner", kSpinnerFrames);
    for (int f = 0; f < kSpinnerFrames; ++f) {
        // The bright head runs round the ring; the dots behind it fade and shrink, so the
        // turn reads at a glance even on a small screen.
        double head = double(f) * kSpinnerDots / kSpinnerFrames;
        for (int i = 0; i < kSpinnerDots; ++i) {
            double behind = std::fmod(head - i + kSpinnerDots, double(kSpinnerDots)) / kSpinnerDots;
            double scale = 1.0 - 0.45 * behind, alpha = 1.0 - 0.8 * behind;
            double angle = 2 * kPi * i / kSpinnerDots - kPi / 2;
            double half = kDotSize * scale / 2;
            s->frames[static_cast<size_t>(f)].art.push_back(art("busy_dot", kRingRadius * std::cos(angle) - half,
                                                                kRingRadius * std::sin(angle) - half, scale, alpha));
        }
    }
    s->init = [](Clip& c) { c.mouseEnabled = false; };
    return s;
}

SymbolPtr mcadload() { return busyOverlay("mcadload", "Advert on its way..."); }

SymbolPtr LoaderAnim() { return busyOverlay("LoaderAnim", "Reward video on its way..."); }

void showBusy(Clip& overlay, bool shown) {
    overlay.visible = shown;
    Clip* ring = overlay.child("spinner");
    if (!ring) return;
    if (shown)
        ring->playFrom(1);
    else
        ring->stop();
}

void addOverlays(ShellOverlays& o) {
    o.mcadload = mcadload();
    o.LoaderAnim = LoaderAnim();
}

}  // namespace mk::advertsoverlays

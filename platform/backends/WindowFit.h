#pragma once
// Where the window opens: the largest size with the stage's proportions whose frame (the
// window plus the decorations the window manager adds) fits the display's usable area (the
// screen less task bars and docks), centred in it. Free of SDL so it can be checked alone.
#include <algorithm>
#include <cmath>

#include "platform/display/Geometry.h"

namespace mk {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The window's client area (without decorations) in screen coordinates.
inline PixelRect fitStageWindow(const PixelRect& usable, const WindowBorders& borders = {}) {
    int availW = std::max(1, usable.w - borders.left - borders.right);
    int availH = std::max(1, usable.h - borders.top - borders.bottom);
    const double aspect = kStageWidth / kStageHeight;
    int w = availW, h = int(std::floor(availW / aspect));
    if (h > availH) {
        h = availH;
        w = int(std::floor(availH * aspect));
    }
    w = std::max(1, w);
    h = std::max(1, h);
    PixelRect r{0, 0, w, h};
    r.x = usable.x + borders.left + (availW - w) / 2;
    r.y = usable.y + borders.top + (availH - h) / 2;
    return r;
}

}  // namespace mk

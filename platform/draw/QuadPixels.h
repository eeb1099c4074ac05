#pragma once
// Where a quad lands in whole pixels, and at what raster size: the rules the walk, the covers
// and the drawing share, so a picture is rasterised at the size it is copied at and stands
// where SDL's software renderer has always put it.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/display/Geometry.h"
#include "platform/draw/FrameQuad.h"
#include "platform/draw/RenderMath.h"
#include "platform/package/PackageBudget.h"

namespace mk {

// The package budget's texture side: no package picture is ever rasterised beyond it.
constexpr int kMaxRasterPx = kPackageBudget.rasterSidePx;

// The raster side for a picture drawn `px` pixels long.
inline int rasterPx(double px) {
    if (!(px >= 1)) return 1;  // NaN too
    return px < kMaxRasterPx ? std::max(1, int(std::lround(px))) : kMaxRasterPx;
}

// Upright and unmirrored: a picture under this matrix lands on an axis-aligned rectangle, so
// it can be copied without rotating.
inline bool upright(const Matrix& m) {
    return std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9 && m.a > 0 && m.d > 0;
}

// A package may place a picture at 1e300 or scale it to infinity: such a corner lands far off
// the output (NaN too) instead of being converted to int out of its range.
inline int wholePixel(double v) {
    constexpr double kFar = 1e9;
    const double f = std::floor(v + 1e-6);
    if (!(f > -kFar)) return -int(kFar);
    return f < kFar ? int(f) : int(kFar);
}

// The whole-pixel rectangle a picture is copied to under an upright `m` from a raster of
// tw x th pixels: its top-left corner in the pixel it falls in, where SDL's software renderer
// puts any copy, so pictures stand where they always stood.
inline SDL_Rect pixelRect(const Matrix& m, int tw, int th) { return {wholePixel(m.tx), wholePixel(m.ty), tw, th}; }

// A w x h rectangle under `m` lands wholly outside an outW x outH output.
inline bool offOutput(const Matrix& m, double w, double h, int outW, int outH) {
    Rect r = m.mapRect({0, 0, w, h});
    return !r.intersects({0, 0, double(outW), double(outH)});
}

// The whole-pixel rectangle of a quad copied 1 : 1 from a raster of its size; nullopt when it
// is turned, mirrored or drawn from another size's raster.
inline std::optional<SDL_Rect> exactRect(const FrameQuad& q) {
    if (!q.texture || !upright(q.m)) return std::nullopt;
    int tw = 0, th = 0;
    SDL_QueryTexture(q.texture, nullptr, nullptr, &tw, &th);
    if (tw != rasterPx(q.w * q.m.a) || th != rasterPx(q.h * q.m.d)) return std::nullopt;
    return pixelRect(q.m, tw, th);
}

}  // namespace mk

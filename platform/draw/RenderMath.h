#pragma once
// The arithmetic between the display tree and SDL's textured quads, kept free of SDL so it can
// be checked on its own. SDL draws a rotated, optionally flipped rectangle; the tree's
// matrices are translate + rotate + scale, which that covers exactly (a non-uniform stretch of
// a rotated part would shear, which SDL cannot draw; the nearest rotated rectangle is used).
#include <algorithm>
#include <cmath>

#include "platform/display/Geometry.h"

namespace mk {

// Where a w x h picture lands on the output under `pixelMatrix` (picture units to pixels):
// the rectangle before rotation, centred where the picture's centre lands, the clockwise
// rotation in degrees about that centre, and whether it is mirrored vertically.
struct QuadPlacement {
    double x = 0, y = 0, w = 0, h = 0;
    double angleDeg = 0;
    bool flipV = false;
    double pixelsPerUnitX = 0, pixelsPerUnitY = 0;
};

inline QuadPlacement placeQuad(const Matrix& m, double w, double h) {
    QuadPlacement q;
    double sx = std::hypot(m.a, m.b);
    double det = m.a * m.d - m.b * m.c;
    if (sx < 1e-12) return q;
    double sy = det / sx;  // signed: a negative determinant is a mirror
    q.flipV = sy < 0;
    sy = std::fabs(sy);
    q.angleDeg = std::atan2(m.b, m.a) * 180.0 / M_PI;
    q.pixelsPerUnitX = sx;
    q.pixelsPerUnitY = sy;
    q.w = w * sx;
    q.h = h * sy;
    Point c = m.apply({w / 2, h / 2});
    q.x = c.x - q.w / 2;
    q.y = c.y - q.h / 2;
    return q;
}

inline Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
inline Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

// Stage units to output pixels: the stage is stretched to fill, aspect ratio not kept.
inline Matrix stageToOutput(int outW, int outH) { return scaling(outW / kStageWidth, outH / kStageHeight); }

// Window pixels (as mouse events report them) to stage units.
inline Point windowToStage(double px, double py, int winW, int winH) {
    if (winW <= 0 || winH <= 0) return {};
    return {px * kStageWidth / winW, py * kStageHeight / winH};
}

inline uint8_t unitToByte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace mk

#pragma once
// Plain value types of the display: points, rectangles, 2D transforms, colour modulation.
// All coordinates are stage units; the stage is a fixed logical size stretched to the screen.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mk {

constexpr double kStageWidth = 800.0;
constexpr double kStageHeight = 480.0;

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
        return {l, t, r - l, b - t};
    }
};

// A 2D affine matrix: [a c tx; b d ty].
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    Matrix operator*(const Matrix& o) const {  // this applied after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const {
        double det = a * d - b * c;
        if (std::fabs(det) < 1e-12) return {};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Axis-aligned bounds of a transformed rectangle.
    Rect mapRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}),
                      apply({r.x + r.w, r.y + r.h})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

// Placement of a part or child inside its parent.
struct Transform {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    Matrix matrix() const { return Matrix::fromTransform(x, y, scaleX, scaleY, rotation); }
    bool operator==(const Transform&) const = default;
};

// Colour modulation: alpha and RGB multipliers in [0, 1].
struct Tint {
    double alpha = 1, r = 1, g = 1, b = 1;
    bool operator==(const Tint&) const = default;
    Tint operator*(const Tint& o) const { return {alpha * o.alpha, r * o.r, g * o.g, b * o.b}; }
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

}  // namespace mk

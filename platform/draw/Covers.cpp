/*
 * Works out in whole pixels what opaque pictures hide: a quad's bounds are measured against the
 * rectangles drawn after it, and the rest is cut into strips.
 */
#include "platform/draw/Covers.h"

#include "platform/draw/QuadPixels.h"

namespace mk {

bool placedOverTheOutput(const FrameQuad& q, int outW, int outH) {
    if (q.paint.silhouette || !q.art || !(q.tint == Tint{}) || !upright(q.m)) return false;
    SDL_Rect r = pixelRect(q.m, q.key.w, q.key.h);
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= outW && r.y + r.h >= outH;
}

SDL_Rect pixelsTouched(const FrameQuad& q, const std::optional<SDL_Rect>& exact) {
    if (exact) return *exact;
    Rect r = q.m.mapRect({0, 0, q.w, q.h});
    int x0 = wholePixel(r.x) - 1, y0 = wholePixel(r.y) - 1;
    // Negating around the floor gives a ceiling: x 10.5, width 4 touches 9 to 15, so x0 is 9 and
    // the width 7.
    return {x0, y0, -wholePixel(-(r.x + r.w)) + 1 - x0, -wholePixel(-(r.y + r.h)) + 1 - y0};
}

Occluders::Hider Occluders::above(size_t index, const SDL_Rect& bounds) const {
    Hider best;
    for (const Occluder& o : list_) {
        SDL_Rect overlap;
        if (o.index <= index || !SDL_IntersectRect(&bounds, &o.rect, &overlap)) continue;
        // On a tie the first added stays; the pointer kept lasts only until the list next changes.
        if (int64_t(overlap.w) * overlap.h > best.pixels) {
            best.pixels = int64_t(overlap.w) * overlap.h;
            best.rect = &o.rect;
        }
    }
    return best;
}

// Left and right span only the overlap's rows, so no pixel is blended twice.
std::array<SDL_Rect, 4> partsAround(const SDL_Rect& r, const SDL_Rect& hider) {
    SDL_Rect h;
    SDL_IntersectRect(&r, &hider, &h);
    return {{
        {r.x, r.y, r.w, h.y - r.y},                      // above
        {r.x, h.y + h.h, r.w, r.y + r.h - (h.y + h.h)},  // below
        {r.x, h.y, h.x - r.x, h.h},                      // left
        {h.x + h.w, h.y, r.x + r.w - (h.x + h.w), h.h},  // right
    }};
}

}  // namespace mk

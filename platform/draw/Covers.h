#pragma once
// What covers what in a frame. A quad that is opaque, untinted and copied 1 : 1 replaces what
// is under it: the topmost such picture that covers the whole output hides everything under
// it (none of that is drawn, nor rasterised), and any other hides what lies wholly inside it
// (left out) or partly under it (copied only around it).
#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw/FrameQuad.h"

namespace mk {

// Placed to cover the whole outW x outH output as a picture copied 1 : 1 that replaces what is
// under it would, if its raster proves opaque: art, upright, untinted, not a silhouette.
bool placedOverTheOutput(const FrameQuad& q, int outW, int outH);

// Opaque and untinted: it replaces what is under it.
inline bool replaces(const FrameQuad& q) { return q.opaque && !q.paint.silhouette && q.tint == Tint{}; }

// Every whole pixel a quad may touch: `exact` when it is copied 1 : 1, else the pixels around
// where its corners land.
SDL_Rect pixelsTouched(const FrameQuad& q, const std::optional<SDL_Rect>& exact);

// The pictures of a frame that replace what is under them, by their place in the frame's list.
class Occluders {
public:
    void clear() { list_.clear(); }
    void add(size_t index, const SDL_Rect& rect) { list_.push_back({index, rect}); }

    // Of those drawn after quad `index`, the one that hides most of `bounds`.
    struct Hider {
        const SDL_Rect* rect = nullptr;  // null when none overlaps
        int64_t pixels = 0;              // of `bounds` it hides
    };
    Hider above(size_t index, const SDL_Rect& bounds) const;

private:
    struct Occluder {
        size_t index;
        SDL_Rect rect;
    };
    std::vector<Occluder> list_;
};

// The parts of `r` outside `hider`: above, below, left of and right of it (some empty).
std::array<SDL_Rect, 4> partsAround(const SDL_Rect& r, const SDL_Rect& hider);

}  // namespace mk

#pragma once
// A large picture rasterised in horizontal bands on several threads at once, for a quick first
// show: the raster of a level's title made whole takes a single thread several frames. Each band
// is drawn through a view box of its own, so a pixel on the edge of a shape may differ a little
// from the raster made whole (by rounding); the bands do not depend on the threads, so the
// picture is the same however many share them.
#include <SDL.h>

#include <cstdint>
#include <string>

namespace mk {

// Where the bands go: w x h pixels of `format` (a 32-bit one), rows `pitch` bytes apart.
struct PixelTarget {
    void* pixels = nullptr;
    int pitch = 0;
    uint32_t format = SDL_PIXELFORMAT_ARGB8888;
};

// The picture drawn into w x h pixels as rasteriseArt draws it (up to that rounding), by
// `threads` threads (the caller's among them), written into `target`; the same pixels whatever
// the number of threads.
// False when the SVG cannot be read (what the target holds is then undefined). `opaque` tells
// whether every pixel is fully opaque.
bool rasteriseArtInBands(const std::string& svg, double viewW, double viewH, int w, int h, bool silhouette,
                         int threads, const PixelTarget& target, bool& opaque);

}  // namespace mk

#include "platform/draw/BandedTexture.h"

#include <algorithm>
#include <cstdint>
#include <thread>

#include "platform/draw/BandRaster.h"
#include "platform/draw/SurfaceTexture.h"

namespace mk {

namespace {

// More pixels than this: at 1920 x 1080 a level's title is about 1.6 Mpx, 60 ms on one thread.
constexpr int64_t kBandedPx = 500'000;
// Every band parses and flattens the whole picture: beyond this much SVG text that would cost
// more than the bands share out (shipped titles are at most 13 KB).
constexpr size_t kBandedSvgBytes = 64 * 1024;

// Threads that share the bands, the loop thread among them: all of an eight-core phone's cores
// but the one the workers and the system need. The bands are shared out as threads come free,
// so slower cores take fewer of them.
int bandThreads() {
    unsigned n = std::thread::hardware_concurrency();
    return std::clamp(int(n) - 1, 1, 6);
}

}  // namespace

bool worthBanding(const ArtPicture& art, const TextureKey& key) {
    return int64_t(key.w) * key.h > kBandedPx && art.svg.size() <= kBandedSvgBytes;
}

SDL_Texture* bandedTexture(SDL_Renderer* sdl, const ArtPicture& art, const TextureKey& key, bool& opaque) {
    opaque = false;
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.w, key.h);
    PixelTarget target;
    bool drawn = false;
    // With the software renderer the texture's own pixels are drawn into: there is no copy at all.
    if (texture && SDL_LockTexture(texture, nullptr, &target.pixels, &target.pitch) == 0) {
        drawn = rasteriseArtInBands(art.svg, art.width, art.height, key.w, key.h,
                                    key.variant == TextureKey::Silhouette, bandThreads(), target, opaque);
        SDL_UnlockTexture(texture);
    }
    if (!drawn) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    setDrawModes(texture);
    return texture;
}

}  // namespace mk

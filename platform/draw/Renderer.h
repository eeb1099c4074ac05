#pragma once
// Draws the display tree onto an SDL_Renderer. The window and the headless backend both use
// this one path, so a headless screenshot shows what a player sees (to the rounding of a
// window's first show in bands, below).
//
// The 800 x 480 stage is stretched to the whole output without keeping its aspect ratio. Art
// is rasterised from SVG at the exact pixel size it is drawn at, stretch included, into
// cached textures, so an upright picture is copied 1 : 1 and a frame costs plain copies
// rather than scaled ones. A picture whose scale is being animated is drawn from the nearest
// raster already made until it rests, then rasterised at its final size.
//
// While the loop is idle, what a frame showed has what comes next rasterised ahead on worker
// threads, in the order AheadOrder gives: first what one tap can reach (a level's first View
// while its title shows, the Views the shown View leads to), then the rest of every timeline
// it showed. A frame that needs a raster nobody has made yet makes it at once, sharing the
// work with the workers.
//
// A window may ask for first shows in bands: a large picture that has no raster at any size
// yet is then rasterised at once at its size in bands, on several threads, and that raster is
// the picture's own, drawn for as long as it shows (no worker makes it again). Each band is
// drawn through a view box of its own, so it may differ from a raster made whole by rounding
// on the edges of shapes. Off by default, so a headless drawing is made whole, whichever
// thread makes it, and never depends on the workers' timing.
//
// A frame is drawn in passes, each a file of this folder: the tree is walked into a list of
// quads (TreeWalk.h: glows from GlowStamps.h, text lines from TextLines.h); the topmost opaque
// quad that covers the whole output is found, since nothing under it can show, and what the
// other opaque pictures hide is worked out (Covers.h); the quads left get their textures here,
// from the cache, the workers (ArtRasteriser.h) or made at once (in bands: BandedTexture.h);
// they are copied onto the output; and what the frame's clips can show next is asked for ahead
// by the loop's idle passes (AheadRequests.h).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/draw/AheadRequests.h"
#include "platform/draw/Covers.h"
#include "platform/draw/FrameQuad.h"
#include "platform/draw/TextLines.h"
#include "platform/draw/TextureCache.h"

namespace mk {

class ArtLibrary;
class ArtRasteriser;

class Renderer {
public:
    // Draws the pictures of `art`. Owns neither; the Renderer must be destroyed before both.
    // `onAheadReady` is called from a worker thread when a raster made ahead is ready for
    // pumpAhead.
    Renderer(SDL_Renderer* sdl, ArtLibrary& art, std::function<void()> onAheadReady = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output to `background` and draws the tree under `root` (the root's own
    // transform included). Does not present.
    void render(const Clip& root, Rgba background = {0, 0, 0, 255});
    // Draws the tree over what the output already shows.
    void draw(const Clip& root);

    // Drops every cached texture (the GPU lost them, or the art changed wholesale); what is
    // drawn next is asked for ahead again.
    void clearCache() {
        cache_.clear();
        asked_.forget();
    }
    void setCacheBudgetBytes(size_t bytes) { cache_.setBudgetBytes(bytes); }

    // The loop's idle pass: turns rasters made ahead into textures (a few frames' worth per
    // call) and, once the workers are done with what was asked before, asks for the next tier
    // of what the last frame showed; true while more are asked for, made or being made. A loop
    // that draws only when something changed calls it while it has nothing to draw; nothing
    // is made ahead without it.
    bool pumpAhead();
    // Asks for every tier, waits for each raster and turns them into textures (tests and
    // measurements, which want a settled state).
    void finishAhead();
    // Off: nothing is rasterised before a frame needs it (to measure what making ahead costs).
    void setMakeAhead(bool on) { makeAhead_ = on; }
    // Large pictures shown for the first time are rasterised in bands on several threads
    // (see above).
    void setBandedFirstShows(bool on) { bandedFirstShows_ = on; }

    struct Stats {
        uint64_t rasterised = 0;    // SVG pictures and text lines turned into textures so far
        uint64_t madeInBands = 0;   // of those, first shows rasterised in bands on several threads
        uint64_t quadsLastFrame = 0;
        uint64_t coveredLastFrame = 0;  // quads left out under an opaque cover of the whole output
        uint64_t hiddenLastFrame = 0;   // quads left out inside an opaque picture drawn above them
        size_t cachedTextures = 0;
        size_t cachedBytes = 0;
    };
    Stats stats() const;

    SDL_Renderer* sdl() const { return sdl_; }

private:
    // Finds (or makes) the texture of a quad.
    void resolve(FrameQuad& q);
    // A first show to rasterise in bands: large, and no raster of it at any size made yet.
    bool showsFirstInBands(const FrameQuad& q);
    // Rasterises `q`'s picture in bands into a texture of the cache; null when it cannot.
    const TextureCache::Entry* rasteriseInBands(const FrameQuad& q);
    // The topmost opaque quad that covers the whole output: nothing under it can show.
    std::optional<size_t> topmostCover();
    // Draws quad `index` of the list, leaving out what an opaque quad above it will hide.
    void drawQuad(const FrameQuad& q, size_t index);
    SDL_Texture* upload(SDL_Surface* surface);
    // Turns rasters made ahead into textures, up to `maxBytes` of them.
    void uploadMade(size_t maxBytes = SIZE_MAX);

    SDL_Renderer* sdl_;
    ArtLibrary& art_;
    TextureCache cache_;
    TextLines text_{sdl_, cache_};
    int watchToken_ = 0;
    int outW_ = 0, outH_ = 0;
    std::optional<Rgba> clearTo_;  // render() clears to it unless a cover hides it
    FrameList frame_;
    Occluders occluders_;
    Stats stats_;
    std::unique_ptr<ArtRasteriser> ahead_;
    AheadRequests asked_;
    bool makeAhead_ = true;
    bool bandedFirstShows_ = false;
};

}  // namespace mk

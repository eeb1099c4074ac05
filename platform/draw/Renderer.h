#pragma once
// Draws the display tree onto an SDL_Renderer. The window and the headless backend both use
// this one path, so a headless screenshot shows exactly what a player sees.
//
// The 800 x 480 stage is stretched to the whole output without keeping its aspect ratio. Art
// is rasterised from SVG at the exact pixel size it is drawn at, stretch included, into
// cached textures, so an upright picture is copied 1 : 1 and a frame costs plain copies
// rather than scaled ones. A picture whose scale is being animated is drawn from the nearest
// raster already made until it rests, then rasterised at its final size.
//
// A clip drawn for the first time has everything its timeline can show (every frame of its
// symbol and of its children's) rasterised ahead on worker threads: a level's room is made
// while its title shows, and the tap on Play finds it ready. A frame that needs a raster
// nobody has made yet makes it at once, sharing the work with the workers.
//
// A window may ask for first shows in bands: a large picture that has no raster at any size
// yet is then rasterised at once at its size in bands, on several threads, and that raster is
// the picture's own, drawn for as long as it shows (no worker makes it again). Each band is
// drawn through a view box of its own, so it may differ from a raster made whole by rounding
// on the edges of shapes. Off by default, so a headless drawing is made whole, whichever
// thread makes it, and never depends on the workers' timing.
//
// A frame is drawn in two passes: the tree is walked into a list of quads (each clip's own
// frame's art first, then its children in order; transforms compose parent after child and
// tints multiply), then the list is drawn from its topmost opaque quad that covers the whole
// output, since nothing under that can show; a quad wholly inside an opaque picture drawn
// above it is left out, and one partly under it is copied only around it. The outer glow,
// which the SVG loader cannot draw, is built here from the clip's own textures as a
// silhouette.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/art/FontLibrary.h"
#include "platform/draw/TextureCache.h"

namespace mk {

struct ArtPicture;
class ArtRasteriser;
class Scheduler;

class Renderer {
public:
    // Does not own `sdl`; the Renderer must be destroyed before it. `onAheadReady` is called
    // from a worker thread when a raster made ahead is ready for pumpAhead.
    explicit Renderer(SDL_Renderer* sdl, std::function<void()> onAheadReady = {});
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
        asked_.clear();
    }
    void setCacheBudgetBytes(size_t bytes) { cache_.setBudgetBytes(bytes); }

    // Turns rasters made ahead into textures (a few frames' worth per call); true while more
    // are made or being made. A loop that draws only when something changed calls it while it
    // has nothing to draw, so the work is not left for the frame that needs it.
    bool pumpAhead();
    // Waits for every raster asked for ahead and turns them into textures (tests and
    // measurements, which want a settled state).
    void finishAhead();
    // Large pictures shown for the first time are rasterised in bands on several threads
    // (see above).
    void setBandedFirstShows(bool on) { bandedFirstShows_ = on; }

    struct Stats {
        uint64_t rasterised = 0;    // SVG pictures and text lines turned into textures so far
        uint64_t quadsLastFrame = 0;
        uint64_t coveredLastFrame = 0;  // quads left out under an opaque cover of the whole output
        uint64_t hiddenLastFrame = 0;   // quads left out inside an opaque picture drawn above them
        uint64_t madeInBands = 0;  // of those, first shows rasterised in bands on several threads
        size_t cachedTextures = 0;
        size_t cachedBytes = 0;
    };
    Stats stats() const;

    SDL_Renderer* sdl() const { return sdl_; }

private:
    // How a subtree is drawn: in its own colours, or as a one-colour silhouette (a glow pass).
    struct Paint {
        bool silhouette = false;
        Rgba color;
    };
    // One textured quad of the frame: a w x h rectangle of local units under `m` (local units
    // to output pixels), drawn from a texture made for it at `key`'s pixel size.
    struct Quad {
        const ArtPicture* art = nullptr;  // null for a text line, whose texture is known at once
        TextureKey key;
        Matrix m;
        double w = 0, h = 0;
        Tint tint;
        Paint paint;
        bool moving = false;  // its scale is being animated: any raster of it will do for now
        bool resolved = false;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };

    void addClip(const Clip& clip, const Matrix& parent, const Tint& parentTint, const Paint& paint, bool moving);
    void addContents(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint, bool moving);
    void addGlow(const Clip& clip, const Matrix& m, const Tint& tint, bool moving);
    void addArt(const std::string& artId, const Matrix& m, const Tint& tint, const Paint& paint, bool moving);
    // Asks for the rasters of everything `symbol`'s timeline shows, placed under `m`.
    void askAhead(const Symbol& symbol, const Matrix& m, int depth);
    void askAhead(const ArtPart& part, const Matrix& m);
    void addText(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint);
    bool offOutput(const Matrix& m, double w, double h) const;

    // Finds (or makes) the texture of a quad.
    void resolve(Quad& q);
    // A first show to rasterise in bands: large, and no raster of it at any size made yet.
    bool showsFirstInBands(const Quad& q);
    // Rasterises `q`'s picture in bands into a texture of the cache; null when it cannot.
    const TextureCache::Entry* rasteriseInBands(const Quad& q);
    // The topmost opaque quad that covers the whole output: nothing under it can show.
    std::optional<size_t> topmostCover();
    bool coversOutput(Quad& q);
    // Draws quad `index` of the list, leaving out what an opaque quad above it will hide.
    void drawQuad(const Quad& q, size_t index);
    // The whole-pixel rectangle of a quad copied 1 : 1 from a raster of its size; nullopt
    // when it is turned, mirrored or drawn from another size's raster.
    std::optional<SDL_Rect> exactRect(const Quad& q) const;
    // Opaque and untinted: it replaces what is under it.
    bool replaces(const Quad& q) const;
    SDL_Texture* upload(SDL_Surface* surface);
    // Turns rasters made ahead into textures, up to `maxBytes` of them.
    void uploadMade(size_t maxBytes = SIZE_MAX);

    SDL_Renderer* sdl_;
    TextureCache cache_;
    FontLibrary fonts_;
    int watchToken_ = 0;
    int outW_ = 0, outH_ = 0;
    std::optional<Rgba> clearTo_;  // render() clears to it unless a cover hides it
    const Scheduler* scheduler_ = nullptr;  // of the engine whose tree is drawn, for scale tweens
    std::vector<Quad> quads_;
    // The quads of this frame copied 1 : 1 that replace what is under them.
    struct Occluder {
        size_t index;
        SDL_Rect rect;
    };
    std::vector<Occluder> occluders_;
    Stats stats_;
    std::unique_ptr<ArtRasteriser> ahead_;
    // Clips seen in this frame's walk whose symbols may want rasters made ahead, with where
    // their quads start in the list (those under a cover are left alone).
    struct Seen {
        SymbolPtr symbol;
        Matrix m;
        size_t firstQuad;
    };
    std::vector<Seen> seen_;
    // Symbols already asked for, at a pixel scale; forgotten when a level's art goes.
    std::set<std::tuple<const Symbol*, long, long>> asked_;
    bool bandedFirstShows_ = false;
};

}  // namespace mk

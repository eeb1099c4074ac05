#pragma once
// Draws the display tree onto an SDL_Renderer. The window and the headless backend both use
// this one path, so a headless screenshot shows exactly what a player sees.
//
// The 800 x 480 stage is stretched to the whole output without keeping its aspect ratio. Art
// is rasterised from SVG at the pixel size it is drawn at (so the stretched display stays
// crisp) into cached textures; a frame then costs textured quads. Each clip draws its own
// frame's art first, then its children in order; transforms compose parent after child and
// tints multiply. The outer glow, which the SVG loader cannot draw, is built here from the
// clip's own textures as a silhouette.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/Clip.h"
#include "platform/FontLibrary.h"
#include "platform/TextureCache.h"

namespace mk {

class Renderer {
public:
    // Does not own `sdl`; the Renderer must be destroyed before it.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output to `background` and draws the tree under `root` (the root's own
    // transform included). Does not present.
    void render(const Clip& root, Rgba background = {0, 0, 0, 255});
    // Draws the tree over what the output already shows.
    void draw(const Clip& root);

    // Drops every cached texture (the GPU lost them, or the art changed wholesale).
    void clearCache() { cache_.clear(); }
    void setCacheBudgetBytes(size_t bytes) { cache_.setBudgetBytes(bytes); }

    struct Stats {
        uint64_t rasterised = 0;    // SVG pictures and text lines rasterised so far
        uint64_t quadsLastFrame = 0;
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
    void drawClip(const Clip& clip, const Matrix& parent, const Tint& parentTint, const Paint& paint);
    void drawContents(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint);
    void drawGlow(const Clip& clip, const Matrix& m, const Tint& tint);
    void drawArt(const std::string& artId, const Matrix& m, const Tint& tint, const Paint& paint);
    void drawText(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint);
    // Draws a texture that stands for a w x h rectangle of local units under `m`.
    void drawQuad(SDL_Texture* texture, const Matrix& m, double w, double h, const Tint& tint,
                  const Paint& paint);
    bool offOutput(const Matrix& m, double w, double h) const;
    SDL_Texture* upload(SDL_Surface* surface, bool silhouette);

    SDL_Renderer* sdl_;
    TextureCache cache_;
    int watchToken_ = 0;
    FontLibrary fonts_;
    int outW_ = 0, outH_ = 0;
    Stats stats_;
};

}  // namespace mk

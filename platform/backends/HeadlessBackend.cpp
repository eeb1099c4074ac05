/*
 * Draws the engine's stage into a surface in memory through SDL's software renderer, so frames can
 * be saved or inspected without a window. create makes the surface and renderer and hands both to
 * the object, which frees them; savePng and pixel read whatever the last render left in the
 * surface.
 */
#include "platform/backends/HeadlessBackend.h"

#include <SDL_image.h>

namespace mk {

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(Engine& engine, int width, int height,
                                                         std::string* error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        if (error) *error = "invalid surface size";
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        if (error) *error = SDL_GetError();
        // No HeadlessBackend owns the surface yet, so it must be freed here.
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(engine, s, r));
}

HeadlessBackend::HeadlessBackend(Engine& engine, SDL_Surface* surface, SDL_Renderer* sdl)
    : engine_(engine),
      surface_(surface),
      sdl_(sdl),
      renderer_(std::make_unique<Renderer>(sdl, engine.art())) {}

HeadlessBackend::~HeadlessBackend() {
    renderer_.reset();  // its textures belong to the SDL renderer
    // The SDL renderer draws into the surface, so it goes first and the surface last.
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

void HeadlessBackend::render() {
    renderer_->render(engine_.stage().root());
    // The software renderer batches its drawing; the surface holds the frame only after this.
    SDL_RenderFlush(sdl_);
}

bool HeadlessBackend::savePng(const std::string& path) const { return IMG_SavePNG(surface_, path.c_str()) == 0; }

Rgba HeadlessBackend::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are stepped in bytes by pitch, which may be larger than the width times 4.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    Rgba c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace mk

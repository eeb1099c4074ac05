#pragma once
// The headless backend: the stage drawn by SDL's software renderer onto a surface in memory,
// saved as PNG on request. It has no clock and no loop: whoever drives it advances the engine
// with Engine::tick, so time is virtual and runs as fast as the script can go.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/display/Engine.h"
#include "platform/draw/Renderer.h"

namespace mk {

class HeadlessBackend {
public:
    // Null (with the reason in `error` when given) if the surface or renderer cannot be made.
    static std::unique_ptr<HeadlessBackend> create(Engine& engine, int width = 800, int height = 480,
                                                   std::string* error = nullptr);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // Draws what the stage shows now onto the surface.
    void render();
    // Writes the surface as last rendered; false if the file could not be written.
    bool savePng(const std::string& path) const;
    // A pixel of the surface as last rendered; transparent black outside it.
    Rgba pixel(int x, int y) const;

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface* surface() const { return surface_; }
    Renderer& renderer() { return *renderer_; }
    Engine& engine() { return engine_; }

private:
    HeadlessBackend(Engine& engine, SDL_Surface* surface, SDL_Renderer* sdl);

    Engine& engine_;
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace mk

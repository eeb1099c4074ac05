#pragma once
// A window with the accelerated SDL renderer (when the machine has one), over which the game's
// Renderer draws one game's art, to time the same frames the software renderer draws headless.
// The window and its GL context last for many games, as a player's window does.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/draw/Renderer.h"

namespace mk::bench {

class AcceleratedOutput {
public:
    // Null with the reason in `why` when no accelerated renderer can be made.
    static std::unique_ptr<AcceleratedOutput> open(int width, int height, std::string& why);
    ~AcceleratedOutput();

    // A Renderer of `art` onto this window; it must go before both.
    std::unique_ptr<Renderer> rendererOf(ArtLibrary& art) { return std::make_unique<Renderer>(sdl_, art); }
    // Draws the tree with `renderer` and waits until the device has finished it.
    void renderAndFinish(Renderer& renderer, const Clip& root);
    // The SDL renderer's name and, for OpenGL, the GL renderer string.
    const std::string& description() const { return description_; }
    // True when the GL implementation is a software rasteriser (no GPU behind it).
    bool softwareGl() const;

private:
    AcceleratedOutput() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::string description_;
    void (*glFinish_)() = nullptr;
};

}  // namespace mk::bench

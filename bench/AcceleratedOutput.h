#pragma once
// A window with the accelerated SDL renderer (when the machine has one) and the game's Renderer
// over it, drawing the pictures of one game's art, to time the same frames the software
// renderer draws headless.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/draw/Renderer.h"

namespace mk::bench {

class AcceleratedOutput {
public:
    // Null with the reason in `why` when no accelerated renderer can be made. It must go
    // before `art` does.
    static std::unique_ptr<AcceleratedOutput> open(int width, int height, ArtLibrary& art, std::string& why);
    ~AcceleratedOutput();

    // Draws the tree and waits until the device has finished it.
    void renderAndFinish(const Clip& root);
    Renderer& renderer() { return *renderer_; }
    // The SDL renderer's name and, for OpenGL, the GL renderer string.
    const std::string& description() const { return description_; }
    // True when the GL implementation is a software rasteriser (no GPU behind it).
    bool softwareGl() const;

private:
    AcceleratedOutput() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string description_;
    void (*glFinish_)() = nullptr;
};

}  // namespace mk::bench

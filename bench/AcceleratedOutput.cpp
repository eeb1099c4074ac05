/*
 * Sets up an SDL window whose renderer must report itself accelerated, and times nothing itself.
 * The factory fills the object step by step and returns null with a reason at the first step that
 * fails. Drawing then goes through a Renderer that the caller builds over the same SDL renderer.
 */
#include "AcceleratedOutput.h"

namespace mk::bench {

std::unique_ptr<AcceleratedOutput> AcceleratedOutput::open(int width, int height, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // From here on, an early return destroys the half-built object, and its destructor releases
    // what exists and balances the subsystem init above.
    std::unique_ptr<AcceleratedOutput> out(new AcceleratedOutput);
    out->window_ = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_BORDERLESS);
    if (!out->window_) {
        why = SDL_GetError();
        return nullptr;
    }
    out->sdl_ = SDL_CreateRenderer(out->window_, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (!out->sdl_ || SDL_GetRendererInfo(out->sdl_, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) {
        why = out->sdl_ ? "SDL offers no accelerated renderer here" : SDL_GetError();
        return nullptr;
    }
    out->description_ = info.name;
    // A prefix test, so "opengl" and "opengles2" both match; other renderers leave glFinish_ null.
    if (out->description_.rfind("opengl", 0) == 0) {
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned kGlRenderer = 0x1F01;
        if (getString)
            if (const unsigned char* s = getString(kGlRenderer))
                out->description_ += std::string(", ") + reinterpret_cast<const char*>(s);
        out->glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    return out;
}

AcceleratedOutput::~AcceleratedOutput() {
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void AcceleratedOutput::renderAndFinish(Renderer& renderer, const Clip& root) {
    renderer.render(root);
    // SDL batches draw commands, so they must be handed to GL before glFinish can wait for them.
    SDL_RenderFlush(sdl_);
    if (glFinish_) glFinish_();
}

bool AcceleratedOutput::softwareGl() const {
    for (const char* s : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (description_.find(s) != std::string::npos) return true;
    return false;
}

}  // namespace mk::bench

#pragma once
// Text fields as the frame draws them: each field's text laid out with its font at the pixel
// size it is drawn at, rasterised once into a texture of the cache, and placed in the field's
// box by its alignment. Its quad's texture is known as soon as the walk meets the field.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/art/FontLibrary.h"
#include "platform/display/Clip.h"
#include "platform/draw/FrameQuad.h"
#include "platform/draw/TextureCache.h"

namespace mk {

class TextLines {
public:
    // Textures are made on `sdl` and kept in `cache`; neither is owned.
    TextLines(SDL_Renderer* sdl, TextureCache& cache) : sdl_(sdl), cache_(cache) {}

    // The quad of text field `clip` under `m` (local units to output pixels), its texture made
    // if need be; nullopt when nothing of it shows on an outW x outH output (no text, text
    // beyond the limits, no font, or off the output).
    std::optional<FrameQuad> quad(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint, int outW,
                                  int outH);
    // Lines of text rasterised so far.
    uint64_t made() const { return made_; }

private:
    SDL_Renderer* sdl_;
    TextureCache& cache_;
    FontLibrary fonts_;
    uint64_t made_ = 0;
};

}  // namespace mk

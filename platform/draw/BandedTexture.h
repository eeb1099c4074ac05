#pragma once
// A large picture's first show in a window, made at once: rasterised in bands on several
// threads, the loop thread among them (BandRaster.h), straight into a texture's own pixels.
// The texture is the picture's raster from then on, so the bands are worth it only for a
// picture large enough to keep one thread several frames, and short enough to read once a band.
#include <SDL.h>

#include "platform/art/ArtLibrary.h"
#include "platform/draw/TextureCache.h"

namespace mk {

// Whether `art` at `key`'s size is worth rasterising in bands.
bool worthBanding(const ArtPicture& art, const TextureKey& key);

// A texture of `art` at `key`'s size and variant, drawn as textureFromSurface's are; null when
// the SVG cannot be read or no texture is to be had. `opaque` tells whether every pixel is.
SDL_Texture* bandedTexture(SDL_Renderer* sdl, const ArtPicture& art, const TextureKey& key, bool& opaque);

}  // namespace mk

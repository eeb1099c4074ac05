#pragma once
// Rasters turned into textures, all drawn the same way: blended over what is under them, and
// filtered only where a picture is drawn from another size's raster (while its scale is
// animated) or turned.
#include <SDL.h>

namespace mk {

// A texture of `surface`'s pixels, which are freed; null when there is no surface or no
// texture to be had.
SDL_Texture* textureFromSurface(SDL_Renderer* sdl, SDL_Surface* surface);

// Sets how a texture made some other way is drawn, as textureFromSurface's are.
void setDrawModes(SDL_Texture* texture);

}  // namespace mk

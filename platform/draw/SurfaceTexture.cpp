/*
 * Makes a texture from a surface and frees that surface even when no texture results, so a caller
 * must not use it afterwards.
 */
#include "platform/draw/SurfaceTexture.h"

namespace mk {

SDL_Texture* textureFromSurface(SDL_Renderer* sdl, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, surface);
    SDL_FreeSurface(surface);
    if (t) setDrawModes(t);
    return t;
}

void setDrawModes(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace mk

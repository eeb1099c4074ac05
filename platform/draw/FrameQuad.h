#pragma once
// One textured quad of a frame: what every step of drawing works on. The walk of the tree makes
// them in drawing order, the texture lookup fills in their textures, the covers decide which of
// them can show, and the drawing copies them onto the output.
#include <SDL.h>

#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Symbol.h"
#include "platform/draw/TextureCache.h"

namespace mk {

struct ArtPicture;

// How a subtree is drawn: in its own colours, or as a one-colour silhouette (a glow pass).
struct Paint {
    bool silhouette = false;
    Rgba color;
};

// A w x h rectangle of local units under `m` (local units to output pixels), drawn from a
// texture made for it at `key`'s pixel size.
struct FrameQuad {
    const ArtPicture* art = nullptr;  // null for a text line, whose texture is known at once
    TextureKey key;
    Matrix m;
    double w = 0, h = 0;
    Tint tint;
    Paint paint;
    bool moving = false;  // its scale is being animated: any raster of it will do for now
    bool resolved = false;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

// A clip met on the walk whose symbol may want rasters made ahead, with where its quads start
// in the frame's list (those under a cover are left alone).
struct SeenClip {
    SymbolPtr symbol;
    int frame;  // the frame it shows
    Matrix m;
    size_t firstQuad;
};

// What the walk of one frame makes.
struct FrameList {
    std::vector<FrameQuad> quads;
    std::vector<SeenClip> seen;
    void clear() {
        quads.clear();
        seen.clear();
    }
};

}  // namespace mk

#pragma once
// Rasters asked for ahead of the frames that will need them: everything a symbol's timeline can
// show (every frame of it and of its children's) placed as it stands, one size of each
// picture, while the texture cache can keep them beside what it holds. A clip drawn every frame
// asks once: what was asked for is remembered by symbol and pixel scale until forgotten.
#include <set>
#include <tuple>

#include "platform/display/Geometry.h"
#include "platform/display/Symbol.h"

namespace mk {

class ArtLibrary;
class ArtRasteriser;
class TextureCache;

class AheadRequests {
public:
    // Asks `rasteriser` for the pictures of `art` that `cache` lacks; owns none of them.
    AheadRequests(const ArtLibrary& art, TextureCache& cache, ArtRasteriser& rasteriser)
        : art_(art), cache_(cache), rasteriser_(rasteriser) {}

    // Asks for the rasters of everything `symbol`'s timeline shows, placed under `m` (its units
    // to output pixels), unless it was asked for at this scale already.
    void ask(const Symbol& symbol, const Matrix& m) { ask(symbol, m, 0); }
    // Forgets what was asked for: a removed level's symbols are gone, and a new one may be
    // built where they were; the cache was dropped.
    void forget() { asked_.clear(); }

private:
    void ask(const Symbol& symbol, const Matrix& m, int depth);
    void askPart(const ArtPart& part, const Matrix& m);

    const ArtLibrary& art_;
    TextureCache& cache_;
    ArtRasteriser& rasteriser_;
    std::set<std::tuple<const Symbol*, long, long>> asked_;
};

}  // namespace mk

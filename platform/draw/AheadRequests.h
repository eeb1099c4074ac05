#pragma once
// Rasters asked for ahead of the frames that will need them, in the order AheadOrder gives
// (what one tap reaches from what the last frame showed, then the rest of its timelines): one
// size of each picture, while the texture cache can keep them beside what it holds. Each tier
// is asked for from the loop's idle pass, once the workers are done with the one before, so a
// loop that never idles (a headless script) makes nothing ahead.
//
// Pictures the game expects to show soon are also marked made on the stage once their first
// frame is all in the cache, and what they lack is asked for before anything else: a screen
// may be waiting for them.
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Symbol.h"
#include "platform/draw/AheadOrder.h"
#include "platform/draw/TextureCache.h"

namespace mk {

class ArtLibrary;
class ArtRasteriser;
struct ArtPicture;
class Stage;

class AheadRequests {
public:
    // Asks `rasteriser` for the pictures of `art` that `cache` lacks; owns none of them.
    AheadRequests(const ArtLibrary& art, TextureCache& cache, ArtRasteriser& rasteriser)
        : art_(art), cache_(cache), rasteriser_(rasteriser) {}

    // What the frame just drawn showed (its clips, and the pictures expected soon as frame 0).
    void frameDrawn(std::vector<AheadOrder::Shown> shown) { order_.frameDrawn(std::move(shown)); }
    // The loop is idle: asks for the next tier if the workers are done with the last one.
    void idle();
    // Asks for every tier still left at once (with `finish` run between them by the caller).
    bool nextTier();
    bool tiersLeft() const { return order_.tiersLeft(); }
    // Marks the stage's expected pictures whose first frame is all made, under
    // `stageToOutput`, and asks at once for what the others lack.
    void prepareExpected(Stage& stage, const Matrix& stageToOutput);
    // Forgets what was asked for: a removed level's symbols are gone, and a new one may be
    // built where they were; the cache was dropped.
    void forget() { order_.forget(); }

private:
    void askPart(const ArtPart& part, const Matrix& m);
    // The picture of `part` and the key of its raster under `m`; null when nothing is drawn.
    const ArtPicture* pictureOf(const ArtPart& part, const Matrix& m, TextureKey& key) const;

    const ArtLibrary& art_;
    TextureCache& cache_;
    ArtRasteriser& rasteriser_;
    AheadOrder order_;
};

}  // namespace mk

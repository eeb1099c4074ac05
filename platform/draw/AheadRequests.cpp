/*
 * Turns the art parts that AheadOrder visits into raster keys and queues those that neither the
 * cache nor the rasteriser has. Ordinary requests stop at the cache's budget, while the stage's
 * expected pictures skip that check and go to the front of the queue.
 */
#include "platform/draw/AheadRequests.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "platform/draw/ArtRasteriser.h"
#include "platform/draw/QuadPixels.h"
#include "platform/draw/RenderMath.h"

namespace mk {

// The key is filled only when a picture is returned. A side under a quarter of a pixel counts as
// nothing drawn.
const ArtPicture* AheadRequests::pictureOf(const ArtPart& part, const Matrix& m, TextureKey& key) const {
    const ArtPicture* pic = art_.find(part.art);
    if (!pic || pic->width <= 0 || pic->height <= 0) return nullptr;
    QuadPlacement q = placeQuad(m, pic->width, pic->height);
    if (q.w < 0.25 || q.h < 0.25) return nullptr;
    key = {pic->content, TextureKey::Art, rasterPx(q.w), rasterPx(q.h)};
    return pic;
}

void AheadRequests::askPart(const ArtPart& part, const Matrix& m) {
    TextureKey key;
    const ArtPicture* pic = pictureOf(part, m, key);
    if (!pic || cache_.contains(key) || rasteriser_.requested(key)) return;
    // Made ahead only while the cache can keep it beside what it holds: past that, the work
    // would push out textures about to be drawn.
    if (cache_.bytes() + rasteriser_.heldBytes() + size_t(key.w) * size_t(key.h) * 4 > cache_.budgetBytes()) return;
    rasteriser_.request(key, pic->svg, pic->width, pic->height);
}

void AheadRequests::idle() {
    // What one tap reaches is never queued behind the rest.
    if (rasteriser_.idle()) nextTier();
}

// Walks one tier per call and, unlike idle(), does not look whether the workers are done.
bool AheadRequests::nextTier() {
    return order_.nextTier([this](const ArtPart& part, const Matrix& m) { askPart(part, m); });
}

void AheadRequests::prepareExpected(Stage& stage, const Matrix& stageToOutput) {
    for (const auto& [name, e] : stage.expectedSoon()) {
        if (e.made || !e.symbol) continue;
        // Stays true when no part lacks a texture, so a symbol that draws nothing is marked at
        // once. A raster finished but not yet in the cache still counts as lacking; asking for it
        // again changes nothing.
        bool made = true;
        AheadOrder::firstFrame(*e.symbol, stageToOutput * e.at, [&](const ArtPart& part, const Matrix& m) {
            TextureKey key;
            const ArtPicture* pic = pictureOf(part, m, key);
            if (!pic || cache_.contains(key)) return;
            made = false;
            rasteriser_.request(key, pic->svg, pic->width, pic->height, true);
        });
        if (made) stage.noteExpectedMade(name);
    }
}

}  // namespace mk

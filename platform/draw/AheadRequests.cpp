#include "platform/draw/AheadRequests.h"

#include <cmath>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/draw/ArtRasteriser.h"
#include "platform/draw/QuadPixels.h"
#include "platform/draw/RenderMath.h"
#include "platform/draw/TextureCache.h"

namespace mk {

namespace {
// How deep a symbol's children are followed.
constexpr int kAheadDepth = 12;
}  // namespace

void AheadRequests::askPart(const ArtPart& part, const Matrix& m) {
    const ArtPicture* pic = art_.find(part.art);
    if (!pic || pic->width <= 0 || pic->height <= 0) return;
    QuadPlacement q = placeQuad(m, pic->width, pic->height);
    if (q.w < 0.25 || q.h < 0.25) return;
    TextureKey key{pic->content, TextureKey::Art, rasterPx(q.w), rasterPx(q.h)};
    if (cache_.contains(key) || rasteriser_.requested(key)) return;
    // Made ahead only while the cache can keep it beside what it holds: past that, the work
    // would push out textures about to be drawn.
    if (cache_.bytes() + rasteriser_.heldBytes() + size_t(key.w) * size_t(key.h) * 4 > cache_.budgetBytes()) return;
    rasteriser_.request(key, pic->svg, pic->width, pic->height);
}

void AheadRequests::ask(const Symbol& symbol, const Matrix& m, int depth) {
    if (depth > kAheadDepth) return;
    QuadPlacement unit = placeQuad(m, 1, 1);
    // Scales a thousandth apart round to the same rasters nearly always.
    auto memo = std::make_tuple(&symbol, std::lround(unit.pixelsPerUnitX * 1000), std::lround(unit.pixelsPerUnitY * 1000));
    if (!asked_.insert(memo).second) return;
    // One size of each picture: the frames in between an animation's ends are drawn from the
    // raster at hand while it plays, so their sizes are not worth making ahead.
    std::set<std::string> seen;
    for (const FrameDef& f : symbol.frames) {
        for (const ArtPart& part : f.art)
            if (seen.insert(part.art).second) askPart(part, m * part.transform.matrix());
        for (const ChildPlacement& c : f.children)
            if (c.symbol && c.visible) ask(*c.symbol, m * c.transform.matrix(), depth + 1);
    }
}

}  // namespace mk

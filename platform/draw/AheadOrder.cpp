/*
 * Walks the symbols the last frame showed, with their children, and hands their art parts to a
 * visitor, nearest need first. frameDrawn() sets the clips and restarts the tiers, and each
 * nextTier() call walks one tier over them. What was walked is kept in walked_ across frames, so a
 * symbol seen again at the same scale does not offer its pictures twice; firstFrame() keeps no
 * such record.
 */
#include "platform/draw/AheadOrder.h"

#include <cmath>

#include "platform/draw/RenderMath.h"

namespace mk {

namespace {
// How deep a symbol's children are followed.
constexpr int kMaxDepth = 12;
}  // namespace

void AheadOrder::firstFrame(const Symbol& symbol, const Matrix& m, const Visit& visit, int depth) {
    if (depth > kMaxDepth || symbol.frames.empty()) return;
    const FrameDef& f = symbol.frames.front();
    for (const ArtPart& part : f.art) visit(part, m * part.transform.matrix());
    for (const ChildPlacement& c : f.children)
        if (c.symbol && c.visible) firstFrame(*c.symbol, m * c.transform.matrix(), visit, depth + 1);
}

void AheadOrder::frameDrawn(std::vector<Shown> shown) {
    shown_ = std::move(shown);
    tier_ = 0;
}

// True means a tier was walked, even if no picture came out of it.
bool AheadOrder::nextTier(const Visit& visit) {
    if (!tiersLeft()) return false;
    for (const Shown& s : shown_) {
        if (!s.symbol) continue;
        if (tier_ == 0)
            oneTapAway(s, visit);
        else
            everything(*s.symbol, s.m, 0, visit);
    }
    ++tier_;
    return true;
}

void AheadOrder::oneTapAway(const Shown& s, const Visit& visit) {
    const Symbol& symbol = *s.symbol;
    // Frame 0, a clip not shown yet, lands here and is treated as arriving, so frame 1 itself is
    // walked too.
    if (s.frame < 1 || s.frame > symbol.frameCount()) return entering(symbol, 1, s.m, 0, visit);
    const auto& next = symbol.frames[size_t(s.frame - 1)].leadsTo;
    if (!next) return everything(symbol, s.m, 0, visit);
    // The shown frame itself was drawn, and the clips on it were shown too.
    for (int f : *next) walkFrame(symbol, f, s.m, 0, false, visit);
}

void AheadOrder::entering(const Symbol& symbol, int frame, const Matrix& m, int depth, const Visit& visit) {
    if (frame < 1 || frame > symbol.frameCount()) return;
    const auto& next = symbol.frames[size_t(frame - 1)].leadsTo;
    if (!next) return everything(symbol, m, depth, visit);
    walkFrame(symbol, frame, m, depth, false, visit);
    for (int f : *next) walkFrame(symbol, f, m, depth, false, visit);
}

void AheadOrder::everything(const Symbol& symbol, const Matrix& m, int depth, const Visit& visit) {
    for (int f = 1; f <= symbol.frameCount(); ++f) walkFrame(symbol, f, m, depth, true, visit);
}

void AheadOrder::walkFrame(const Symbol& symbol, int frame, const Matrix& m, int depth, bool whole,
                           const Visit& visit) {
    if (depth > kMaxDepth || frame < 1 || frame > symbol.frameCount()) return;
    // The frame is marked before its children are followed, so a symbol that contains itself at
    // the same scale stops here and not at the depth limit. A frame marked as entered can still be
    // walked whole later, to reach the rest of its children's frames.
    Walked& w = walked(symbol, m);
    // A frame walked whole has had its children's every frame walked too.
    if (w.whole.count(frame) || !(whole ? w.whole : w.entered).insert(frame).second) return;
    const FrameDef& f = symbol.frames[size_t(frame - 1)];
    // The first size met wins: art 100 pixels wide on the first frame walked and 140 on the next
    // is visited only at 100.
    for (const ArtPart& part : f.art)
        if (w.art.insert(part.art).second) visit(part, m * part.transform.matrix());
    for (const ChildPlacement& c : f.children) {
        if (!c.symbol || !c.visible) continue;
        const Matrix cm = m * c.transform.matrix();
        // A child arrives on its frame 1 each time its parent's frame comes.
        if (whole)
            everything(*c.symbol, cm, depth + 1, visit);
        else
            entering(*c.symbol, 1, cm, depth + 1, visit);
    }
}

// The key holds scale but not position: 1.4998 and 1.5002 both give 1500. It also holds the
// symbol's bare address, which keeps nothing alive, so forget() must run before another symbol can
// be built there.
AheadOrder::Walked& AheadOrder::walked(const Symbol& symbol, const Matrix& m) {
    QuadPlacement unit = placeQuad(m, 1, 1);
    // Scales a thousandth apart round to the same rasters nearly always.
    return walked_[{&symbol, std::lround(unit.pixelsPerUnitX * 1000), std::lround(unit.pixelsPerUnitY * 1000)}];
}

}  // namespace mk

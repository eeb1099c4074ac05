#pragma once
// The outer glow, which the SVG loader cannot draw, built from the clip's own pictures as a
// silhouette stamped on rings within the blur radius: near the shape many stamps overlap and
// the glow is solid; towards the rim fewer stamps cover a pixel and it fades out.
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Geometry.h"
#include "platform/draw/FrameQuad.h"

namespace mk {

// One stamp of the silhouette: the clip drawn again under `offset * m` (an output-pixel shift
// after the clip's own matrix), in `paint`'s colour at `tint`.
struct GlowStamp {
    Matrix offset;
    Tint tint;
    Paint paint;
};

// The stamps of glow `g` on an outW x outH output for a clip drawn at `tint`; none when the
// glow cannot show (no alpha, a blur under half a pixel).
std::vector<GlowStamp> glowStamps(const GlowFilter& g, int outW, int outH, const Tint& tint);

}  // namespace mk

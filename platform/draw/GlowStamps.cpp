#include "platform/draw/GlowStamps.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/RenderMath.h"

namespace mk {

std::vector<GlowStamp> glowStamps(const GlowFilter& g, int outW, int outH, const Tint& tint) {
    std::vector<GlowStamp> stamps;
    const double bx = std::max(0.0, g.blurX) * outW / kStageWidth;
    const double by = std::max(0.0, g.blurY) * outH / kStageHeight;
    if (g.alpha <= 0 || (bx < 0.5 && by < 0.5)) return stamps;
    const int rings = std::clamp(g.quality, 1, 4);
    const int kDirections = 8;
    const int count = rings * kDirections;
    // Along a straight edge about half the stamps reach a pixel next to the shape; the
    // strength, like a multiplier of the blurred alpha, keeps the glow solid further out.
    const double perStamp = std::clamp(g.alpha * std::max(0.0, g.strength) * 2.0 / count, 0.0, 1.0);
    Tint stampTint = tint;
    stampTint.alpha = tint.alpha * perStamp;
    stamps.reserve(size_t(count));
    for (int ring = 1; ring <= rings; ++ring) {
        const double f = double(ring) / rings;
        for (int d = 0; d < kDirections; ++d) {
            const double ang = (d + 0.5 * (ring % 2)) * 2 * M_PI / kDirections;
            stamps.push_back({translation(std::cos(ang) * bx * f, std::sin(ang) * by * f), stampTint, {true, g.color}});
        }
    }
    return stamps;
}

}  // namespace mk

#include "platform/draw/BandRaster.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/art/ArtRaster.h"

namespace mk {

namespace {
// Shapes are not spread evenly down a picture: more bands than threads, taken in turn, keep
// every thread busy to the end. The bands do not depend on the threads, so neither does the
// picture.
constexpr int kBands = 12;
// Each band parses the SVG again: thinner bands would cost more than they share out.
constexpr int kMinBandRows = 32;
}  // namespace

bool rasteriseArtInBands(const std::string& svg, double viewW, double viewH, int w, int h, bool silhouette,
                         int threads, const PixelTarget& target, bool& opaque) {
    opaque = false;
    if (w <= 0 || h <= 0 || !target.pixels || SDL_BYTESPERPIXEL(target.format) != 4) return false;
    const int bands = std::clamp(h / kMinBandRows, 1, kBands);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false}, translucent{false};
    auto band = [&](int b) {
        const int y0 = int(int64_t(h) * b / bands), rows = int(int64_t(h) * (b + 1) / bands) - y0;
        SDL_Surface* s = rasteriseArtRows(svg, viewW, viewH, w, h, y0, rows, silhouette);
        // Converted where it is made, so the loop thread has no pass over the pixels left.
        if (!s || s->w != w || s->h != rows ||
            SDL_ConvertPixels(w, rows, s->format->format, s->pixels, s->pitch, target.format,
                              static_cast<uint8_t*>(target.pixels) + size_t(y0) * size_t(target.pitch),
                              target.pitch) != 0)
            failed = true;
        else if (!translucent && !surfaceIsOpaque(s))
            translucent = true;
        if (s) SDL_FreeSurface(s);
    };
    auto work = [&] {
        for (int b; !failed && (b = next++) < bands;) {
            // Memory short: the picture is not drawn, and a helper thread never ends the program.
            try {
                band(b);
            } catch (...) {
                failed = true;
            }
        }
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < std::min(std::max(1, threads), bands); ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no thread to be had: fewer share the bands
        }
    }
    work();
    for (std::thread& t : helpers) t.join();
    opaque = !translucent;
    return !failed;
}

}  // namespace mk

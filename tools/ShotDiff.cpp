/*
 * Measures how far pairs of PNG files differ. compareFolders pairs files by name and hands them to
 * comparePictures, which loads both in one pixel format and walks them channel by channel. A pair
 * that cannot be read or differs in size keeps `comparable` false and its figures at zero, so test
 * that flag before trusting a zero.
 */
#include "tools/ShotDiff.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace mk::tools {

namespace fs = std::filesystem;

namespace {
// The picture as RGBA bytes, or null.
SDL_Surface* loadRgba(const fs::path& p) {
    SDL_Surface* s = IMG_Load(p.string().c_str());
    if (!s) return nullptr;
    // One byte order for both pictures lets the loops compare by byte offset. The caller must free
    // the result.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}
}  // namespace

PictureDifference comparePictures(const fs::path& a, const fs::path& b, int tolerance, const fs::path& diffOut) {
    PictureDifference d;
    d.name = a.filename().string();
    SDL_Surface* sa = loadRgba(a);
    SDL_Surface* sb = sa ? loadRgba(b) : nullptr;
    if (sa && sb && sa->w == sb->w && sa->h == sb->h) {
        d.comparable = true;
        SDL_Surface* picture = diffOut.empty() ? nullptr : SDL_DuplicateSurface(sa);
        double sum = 0;
        long over = 0;
        for (int y = 0; y < sa->h; ++y) {
            // Rows are stepped by pitch, not width, since a surface may pad its rows.
            auto* ra = static_cast<const uint8_t*>(sa->pixels) + y * sa->pitch;
            auto* rb = static_cast<const uint8_t*>(sb->pixels) + y * sb->pitch;
            for (int x = 0; x < sa->w; ++x) {
                int worst = 0;
                for (int c = 0; c < 4; ++c) {
                    int delta = std::abs(int(ra[x * 4 + c]) - int(rb[x * 4 + c]));
                    worst = std::max(worst, delta);
                    sum += delta;
                    if (picture)
                        static_cast<uint8_t*>(picture->pixels)[y * picture->pitch + x * 4 + c] =
                            c == 3 ? 255 : uint8_t(std::min(255, delta * 4));
                }
                d.maxDelta = std::max(d.maxDelta, worst);
                // Strictly more than the tolerance: a worst difference of 3 at tolerance 3 is not
                // counted.
                over += worst > tolerance;
            }
        }
        double pixels = double(sa->w) * sa->h;
        // In a picture of 2 pixels with one channel off by 8, the mean is 8 / (2 * 4) = 1, and at
        // tolerance 0 the share is 1 / 2.
        d.meanDelta = sum / (pixels * 4);
        d.shareOver = over / pixels;
        if (picture) {
            IMG_SavePNG(picture, diffOut.string().c_str());
            SDL_FreeSurface(picture);
        }
    }
    if (sa) SDL_FreeSurface(sa);
    if (sb) SDL_FreeSurface(sb);
    return d;
}

std::vector<PictureDifference> compareFolders(const fs::path& a, const fs::path& b, int tolerance,
                                              const fs::path& diffDir) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened yields no files, and so an empty result.
    for (const auto& e : fs::directory_iterator(a, ec))
        if (e.path().extension() == ".png") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<PictureDifference> out;
    if (!diffDir.empty()) fs::create_directories(diffDir, ec);
    for (const fs::path& f : files)
        out.push_back(comparePictures(f, b / f.filename(), tolerance, diffDir.empty() ? fs::path() : diffDir / f.filename()));
    return out;
}

}  // namespace mk::tools

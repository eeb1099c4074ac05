#pragma once
// The game's one typeface, regular and bold, opened per pixel size. Looked for in the
// data folder's fonts/ first (what ships with the app), then in the system's DejaVu folder;
// MURKHOLD_FONT_DIR overrides both. Without a font, text fields draw nothing.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace mk {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Points are pixels at this resolution.
    static constexpr int kDpi = 72;

    // The font at `pixelSize` (clamped to 1..1024), or null when no font file can be opened.
    // A horizontal resolution other than kDpi widens (or narrows) the glyphs by its ratio to it.
    TTF_Font* font(bool bold, int pixelSize, int horizontalDpi = kDpi);
    // The file used for the face, empty when none was found.
    std::string path(bool bold) const;

private:
    bool ttfReady_ = false;
    std::map<std::tuple<bool, int, int>, TTF_Font*> open_;  // null remembers a face that failed
};

}  // namespace mk

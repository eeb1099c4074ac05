#pragma once
// The game's one typeface, regular and bold, opened per pixel size. Looked for in the
// data folder's fonts/ first (what ships with the app), then in the system's DejaVu folder;
// MURKHOLD_FONT_DIR overrides both. Without a font, text fields draw nothing.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace mk {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at `pixelSize` (clamped to 1..1024), or null when no font file can be opened.
    TTF_Font* font(bool bold, int pixelSize);
    // The file used for the face, empty when none was found.
    std::string path(bool bold) const;

private:
    bool ttfReady_ = false;
    std::map<std::pair<bool, int>, TTF_Font*> open_;  // null remembers a face that failed
};

}  // namespace mk

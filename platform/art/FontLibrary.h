#pragma once
// The game's one typeface, regular and bold, opened per pixel size. Looked for in the
// data folder's fonts/ first (what ships with the app), then in the system's DejaVu folder;
// MURKHOLD_FONT_DIR overrides both. Without a font, text fields draw nothing.
//
// Each face's file is read once through the one file reader and opened from memory, so a FIFO
// or a device at a font's name is passed over like a missing file. The font engine reads glyphs
// from those bytes for as long as a font is open, so they live as long as the library.
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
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
    // Most bytes a face's file is read to. The shipped faces are 0.7 MB each and a face covering
    // most of the world's scripts is some 20 MB; 32 MiB holds that, and is what the library may
    // keep in memory per face.
    static constexpr uint64_t kFontFileBytes = 32ull << 20;

    // The font at `pixelSize` (clamped to 1..1024), or null when no font file can be read.
    // A horizontal resolution other than kDpi widens (or narrows) the glyphs by its ratio to it.
    TTF_Font* font(bool bold, int pixelSize, int horizontalDpi = kDpi);
    // The file used for the face, empty when none could be read.
    std::string path(bool bold);

private:
    struct Face {
        std::string path;
        std::string bytes;
    };
    // The face's file, read on first use; nullopt remembers that none could be read.
    const std::optional<Face>& face(bool bold);

    bool ttfReady_ = false;
    std::map<bool, std::optional<Face>> faces_;             // outlives every font opened from it
    std::map<std::tuple<bool, int, int>, TTF_Font*> open_;  // null remembers a face that failed
};

}  // namespace mk

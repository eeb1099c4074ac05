/*
 * Finds a face's file, keeps its bytes and opens SDL_ttf fonts from them. font() gets the bytes
 * through face() and caches the handle by weight, size and resolution; path() goes through face()
 * too. Failures are cached as well, so a font file added later goes unnoticed by the same object.
 */
#include "platform/art/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/services/DataRoot.h"
#include "platform/services/RegularFile.h"

namespace mk {

FontLibrary::FontLibrary() { ttfReady_ = TTF_Init() == 0; }

FontLibrary::~FontLibrary() {
    // Fonts close before faces_, whose bytes they read, is destroyed, and before TTF_Quit ends the
    // engine.
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

const std::optional<FontLibrary::Face>& FontLibrary::face(bool bold) {
    auto known = faces_.find(bold);
    if (known != faces_.end()) return known->second;
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("MURKHOLD_FONT_DIR")) dirs.emplace_back(env);
    dirs.emplace_back((dataRoot() / "fonts").string());
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    std::optional<Face>& found = faces_[bold];
    for (const std::string& d : dirs) {
        const std::filesystem::path p = std::filesystem::path(d) / file;
        FileRead read = readRegularFile(p, kFontFileBytes);
        if (!read.ok()) continue;  // what cannot be read is passed over as if it were missing
        found = Face{p.string(), std::move(read.bytes)};
        break;
    }
    return found;
}

std::string FontLibrary::path(bool bold) {
    const auto& f = face(bold);
    return f ? f->path : std::string();
}

TTF_Font* FontLibrary::font(bool bold, int pixelSize, int horizontalDpi) {
    if (!ttfReady_) return nullptr;
    // Clamping precedes the key, so sizes 0 and 1 share one entry and 5000 opens as 1024.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    horizontalDpi = std::clamp(horizontalDpi, 1, kDpi * 16);
    auto key = std::make_tuple(bold, pixelSize, horizontalDpi);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    const std::optional<Face>* f = &face(bold);
    // The fallback is opened again under the bold key, so no handle is stored twice and closed
    // twice.
    if (!*f && bold) f = &face(false);  // regular face rather than no text at all
    TTF_Font* opened = nullptr;
    if (*f) {
        const std::string& bytes = (*f)->bytes;
        // The 1 makes SDL_ttf close rw, even when opening fails.
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
            opened = TTF_OpenFontDPIRW(rw, 1, pixelSize, unsigned(horizontalDpi), unsigned(kDpi));
    }
    open_[key] = opened;
    return opened;
}

}  // namespace mk

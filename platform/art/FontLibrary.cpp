#include "platform/art/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/services/DataRoot.h"

namespace mk {

FontLibrary::FontLibrary() { ttfReady_ = TTF_Init() == 0; }

FontLibrary::~FontLibrary() {
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

std::string FontLibrary::path(bool bold) const {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("MURKHOLD_FONT_DIR")) dirs.emplace_back(env);
    dirs.emplace_back((dataRoot() / "fonts").string());
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    std::error_code ec;
    for (const std::string& d : dirs) {
        std::filesystem::path p = std::filesystem::path(d) / file;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

TTF_Font* FontLibrary::font(bool bold, int pixelSize, int horizontalDpi) {
    if (!ttfReady_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1024);
    horizontalDpi = std::clamp(horizontalDpi, 1, kDpi * 16);
    auto key = std::make_tuple(bold, pixelSize, horizontalDpi);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = nullptr;
    std::string p = path(bold);
    if (p.empty() && bold) p = path(false);  // regular face rather than no text at all
    if (!p.empty()) f = TTF_OpenFontDPI(p.c_str(), pixelSize, unsigned(horizontalDpi), unsigned(kDpi));
    open_[key] = f;
    return f;
}

}  // namespace mk

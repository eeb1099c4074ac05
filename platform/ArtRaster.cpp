#include "platform/ArtRaster.h"

#include <SDL_image.h>

#include <cctype>
#include <cstdio>

namespace mk {

namespace {

void whiten(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint8_t r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, a);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// Where the root element's start tag ends: the offset of its closing '>' (or of the '/' of
// "/>"), and whether it has a view box. Declarations, comments and processing instructions
// before it are stepped over; quoted attribute values may hold '>'.
struct RootTag {
    size_t end = std::string::npos;
    bool hasViewBox = false;
};

RootTag findRootTag(const std::string& s) {
    RootTag tag;
    size_t i = 0;
    while ((i = s.find('<', i)) != std::string::npos) {
        if (s.compare(i, 4, "<!--") == 0) {
            size_t e = s.find("-->", i + 4);
            if (e == std::string::npos) return tag;
            i = e + 3;
        } else if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "<!") == 0) {
            size_t e = s.find('>', i + 2);
            if (e == std::string::npos) return tag;
            i = e + 1;
        } else {
            break;
        }
    }
    if (i == std::string::npos || s.compare(i, 4, "<svg") != 0 || i + 4 >= s.size()) return tag;
    char after = s[i + 4];
    if (after != '>' && after != '/' && !std::isspace(static_cast<unsigned char>(after))) return tag;
    // Attributes as name = "value" pairs up to the tag's end.
    size_t j = i + 4;
    auto skipSpace = [&] {
        while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
    };
    for (;;) {
        skipSpace();
        if (j >= s.size()) return tag;
        if (s[j] == '>' || s.compare(j, 2, "/>") == 0) {
            tag.end = j;
            return tag;
        }
        size_t nameStart = j;
        while (j < s.size() && s[j] != '=' && s[j] != '>' && s[j] != '/' && !std::isspace(static_cast<unsigned char>(s[j])))
            ++j;
        std::string name = s.substr(nameStart, j - nameStart);
        skipSpace();
        if (j >= s.size() || s[j] != '=') {
            if (name.empty()) ++j;  // a stray character
            continue;
        }
        ++j;
        skipSpace();
        if (j >= s.size() || (s[j] != '"' && s[j] != '\'')) continue;
        char quote = s[j++];
        size_t close = s.find(quote, j);
        if (close == std::string::npos) return tag;
        if (name == "viewBox") tag.hasViewBox = true;
        j = close + 1;
    }
}

std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// The text with attributes added at the end of the root's start tag (they win over its own).
std::string withRootAttributes(const std::string& svg, const RootTag& tag, const std::string& extra) {
    std::string out;
    out.reserve(svg.size() + extra.size());
    out.append(svg, 0, tag.end).append(extra).append(svg, tag.end, std::string::npos);
    return out;
}

std::string sizeAttributes(int w, int h) {
    return " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" preserveAspectRatio=\"none\"";
}

SDL_Surface* load(const std::string& text, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

}  // namespace

std::string svgAtPixelSize(const std::string& svg, int w, int h, double viewW, double viewH) {
    RootTag tag = findRootTag(svg);
    if (tag.end == std::string::npos) return svg;
    std::string extra = sizeAttributes(w, h);
    // Without a view box the loader would take the new size as the picture's own; the old
    // size becomes the view box, as the art library measured it.
    if (!tag.hasViewBox && viewW > 0 && viewH > 0) extra += " viewBox=\"0 0 " + number(viewW) + " " + number(viewH) + "\"";
    return withRootAttributes(svg, tag, extra);
}

SDL_Surface* rasteriseArt(const std::string& svg, double viewW, double viewH, int w, int h, bool silhouette) {
    if (w <= 0 || h <= 0) return nullptr;
    // Text without an <svg> root is refused here: the loader parses it into an empty picture,
    // refuses that, and never frees it.
    if (findRootTag(svg).end == std::string::npos) return nullptr;
    SDL_Surface* s = load(svgAtPixelSize(svg, w, h, viewW, viewH), w, h);
    if (s && silhouette) whiten(s);
    return s;
}

bool surfaceIsOpaque(SDL_Surface* s) {
    if (!s || !s->format->Amask) return s != nullptr;
    const uint32_t mask = s->format->Amask;
    if (s->format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; opaque && y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace mk

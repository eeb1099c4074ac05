#include "platform/art/ArtRaster.h"

#include <SDL_image.h>

#include <cctype>
#include <cstdio>

#include "platform/art/SvgScan.h"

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

// Where the root element's start tag ends, read as the SVG loader reads it: a tag runs from
// '<' to the next '>' whatever quotes lie between, and tags opening with '?' or '!'
// (declarations, comments) are passed over. `end` is the offset of that '>' (or of the '/' of
// "/>"); npos when the first element is not <svg>.
struct RootTag {
    size_t end = std::string::npos;
    bool hasViewBox = false;
};

RootTag findRootTag(const std::string& s) {
    RootTag tag;
    for (size_t i = s.find('<'); i != std::string::npos; i = s.find('<', i + 1)) {
        size_t close = s.find('>', i);
        if (close == std::string::npos) return tag;
        char first = i + 1 < s.size() ? s[i + 1] : '\0';
        if (first == '?' || first == '!') {
            i = close;
            continue;
        }
        if (s.compare(i, 4, "<svg") != 0) return tag;
        char after = s[i + 4];
        if (after != '>' && after != '/' && !std::isspace(static_cast<unsigned char>(after))) return tag;
        tag.end = (close > i + 4 && s[close - 1] == '/') ? close - 1 : close;
        for (size_t v = s.find("viewBox", i); v != std::string::npos && v < close; v = s.find("viewBox", v + 1)) {
            size_t e = v + 7;
            while (e < close && std::isspace(static_cast<unsigned char>(s[e]))) ++e;
            if (std::isspace(static_cast<unsigned char>(s[v - 1])) && e < close && s[e] == '=') tag.hasViewBox = true;
        }
        return tag;
    }
    return tag;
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

// The text sized by its root tag `tag` (found in it).
std::string sizedAt(const std::string& svg, const RootTag& tag, int w, int h, double viewW, double viewH) {
    std::string extra = sizeAttributes(w, h);
    // Without a view box the loader would take the new size as the picture's own; the old
    // size becomes the view box, as the art library measured it.
    if (!tag.hasViewBox && viewW > 0 && viewH > 0) extra += " viewBox=\"0 0 " + number(viewW) + " " + number(viewH) + "\"";
    return withRootAttributes(svg, tag, extra);
}

}  // namespace

std::string svgAtPixelSize(const std::string& svg, int w, int h, double viewW, double viewH) {
    RootTag tag = findRootTag(svg);
    return tag.end == std::string::npos ? svg : sizedAt(svg, tag, w, h, viewW, viewH);
}

SDL_Surface* rasteriseArt(const std::string& svg, double viewW, double viewH, int w, int h, bool silhouette) {
    if (w <= 0 || h <= 0) return nullptr;
    // Text without an <svg> root is refused here: the loader parses it into an empty picture,
    // refuses that, and never frees it.
    RootTag tag = findRootTag(svg);
    if (tag.end == std::string::npos) return nullptr;
    SDL_Surface* s = load(sizedAt(svg, tag, w, h, viewW, viewH), w, h);
    if (s && silhouette) whiten(s);
    return s;
}

SDL_Surface* rasteriseArtRows(const std::string& svg, double viewW, double viewH, int w, int h, int firstRow, int rows,
                              bool silhouette) {
    if (w <= 0 || h <= 0 || rows <= 0 || firstRow < 0 || firstRow + rows > h) return nullptr;
    RootTag tag = findRootTag(svg);
    if (tag.end == std::string::npos) return nullptr;
    // The rows are drawn through a view box of their own: the picture's, cut to the slice of
    // it they show. Its origin is the picture's own, so a view box is read as the loader reads it.
    double x = 0, y = 0;
    if (tag.hasViewBox) {
        auto box = svgViewBox(scanSvg(svg));
        if (!box || !((*box)[2] > 0) || !((*box)[3] > 0)) return nullptr;
        x = (*box)[0];
        y = (*box)[1];
        viewW = (*box)[2];
        viewH = (*box)[3];
    }
    if (!(viewW > 0) || !(viewH > 0)) return nullptr;
    const double unitsPerRow = viewH / h;
    std::string extra = sizeAttributes(w, rows) + " viewBox=\"" + number(x) + " " + number(y + firstRow * unitsPerRow) +
                        " " + number(viewW) + " " + number(rows * unitsPerRow) + "\"";
    SDL_Surface* s = load(withRootAttributes(svg, tag, extra), w, rows);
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

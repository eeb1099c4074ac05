#include "platform/draw/TextLines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/draw/QuadPixels.h"
#include "platform/draw/RenderMath.h"
#include "platform/draw/SurfaceTexture.h"
#include "platform/package/PackageBudget.h"

namespace mk {

namespace {

int ttfAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

// Whether the text's raster stays within the texture side: each line measured once, so the
// check costs no more than the text's length, and a raster of gigabytes is never asked for.
bool textFits(TTF_Font* font, const std::string& text) {
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    int lines = 0;
    for (size_t from = 0; from <= text.size();) {
        size_t to = std::min(text.find('\n', from), text.size());
        int w = 0, h = 0;
        if (to > from && TTF_SizeUTF8(font, text.substr(from, to - from).c_str(), &w, &h) != 0) return false;
        if (w > kMaxRasterPx || ++lines > kMaxRasterPx / lineSkip) return false;
        from = to + 1;
    }
    return true;
}

}  // namespace

std::optional<FrameQuad> TextLines::quad(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint,
                                         int outW, int outH) {
    const TextStyle& style = *clip.symbol().text;
    const std::string& text = clip.text();
    // Longer text is never drawn: its layout would cost seconds and its raster gigabytes.
    if (text.empty() || text.size() > kPackageBudget.textBytesPerField || !(style.sizePx > 0)) return std::nullopt;
    QuadPlacement unit = placeQuad(m, 1, 1);
    if (unit.pixelsPerUnitX <= 0 || unit.pixelsPerUnitY <= 0) return std::nullopt;
    int fontPx = std::min(1024, int(std::lround(style.sizePx * unit.pixelsPerUnitY)));
    if (fontPx < 2) return std::nullopt;
    // The stage's stretch widens the glyphs as much as it widens everything else: a font with
    // a wider horizontal resolution lays the line out at its drawn width.
    int hdpi = std::clamp(int(std::lround(FontLibrary::kDpi * unit.pixelsPerUnitX / unit.pixelsPerUnitY)), 1,
                          FontLibrary::kDpi * 16);
    Rgba color = paint.silhouette ? Rgba{255, 255, 255, style.color.a} : style.color;
    std::string desc = std::to_string(fontPx) + "|" + std::to_string(hdpi) + "|" + (style.bold ? "b" : "r") + "|" +
                       std::to_string(int(style.align)) + "|" + std::to_string(color.r) + "," +
                       std::to_string(color.g) + "," + std::to_string(color.b) + "," + std::to_string(color.a) +
                       "|" + text;
    TextureKey key{ArtLibrary::contentKey(desc), TextureKey::Text, fontPx, hdpi};
    const TextureCache::Entry* entry = cache_.find(key);
    if (!entry) {
        SDL_Texture* made = nullptr;
        if (TTF_Font* font = fonts_.font(style.bold, fontPx, hdpi)) {
            TTF_SetFontWrappedAlign(font, ttfAlign(style.align));
            SDL_Color c{color.r, color.g, color.b, color.a};
            // Wrap length 0: lines break only where the text has a line break.
            if (textFits(font, text))
                if (SDL_Surface* line = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0)) {
                    ++made_;
                    made = textureFromSurface(sdl_, line);
                }
        }
        entry = cache_.put(key, made);
    }
    SDL_Texture* tex = entry->texture;
    if (!tex) return std::nullopt;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Back to the field's own units, where the box is laid out.
    double lw = tw / unit.pixelsPerUnitX, lh = th / unit.pixelsPerUnitY;
    double x0 = 0;
    if (style.align == TextAlign::Center) x0 = (style.boxW - lw) / 2;
    if (style.align == TextAlign::Right) x0 = style.boxW - lw;
    double y0 = (style.boxH - lh) / 2;
    Matrix tm = m * translation(x0, y0);
    if (offOutput(tm, lw, lh, outW, outH)) return std::nullopt;
    FrameQuad q;
    q.key = key;
    q.m = tm;
    q.w = lw;
    q.h = lh;
    q.tint = tint;
    q.paint = paint;
    q.resolved = true;
    q.texture = tex;
    return q;
}

}  // namespace mk

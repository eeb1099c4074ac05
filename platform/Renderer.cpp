#include "platform/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/ArtLibrary.h"
#include "platform/RenderMath.h"

namespace mk {

namespace {

constexpr int kMaxRasterPx = 4096;

// Keeps the alpha and whitens the colour, so a colour modulation paints the shape in one
// colour: the glow's silhouette.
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

SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

int ttfAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
    // Textures live as long as some picture shows their content.
    watchToken_ = ArtLibrary::instance().watch([this](uint64_t content, bool live) {
        if (live)
            cache_.adopt(content);
        else
            cache_.orphan(content);
    });
}

Renderer::~Renderer() {
    ArtLibrary::instance().unwatch(watchToken_);
    cache_.clear();
}

Renderer::Stats Renderer::stats() const {
    Stats s = stats_;
    s.cachedTextures = cache_.count();
    s.cachedBytes = cache_.bytes();
    return s;
}

void Renderer::render(const Clip& root, Rgba background) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(sdl_);
    draw(root);
}

void Renderer::draw(const Clip& root) {
    if (SDL_GetRendererOutputSize(sdl_, &outW_, &outH_) != 0 || outW_ <= 0 || outH_ <= 0) return;
    stats_.quadsLastFrame = 0;
    drawClip(root, stageToOutput(outW_, outH_), Tint{}, Paint{});
    cache_.trim();
}

void Renderer::drawClip(const Clip& clip, const Matrix& parent, const Tint& parentTint, const Paint& paint) {
    if (!clip.visible) return;
    Tint tint = parentTint * clip.tint;
    if (tint.alpha <= 0) return;
    Matrix m = parent * clip.transform.matrix();
    // A glow inside a glow pass would only thicken the outer one: drawn in normal passes only.
    if (clip.glow && !paint.silhouette && !clip.glow->inner) {
        drawGlow(clip, m, tint);
        if (clip.glow->knockout) return;
    }
    drawContents(clip, m, tint, paint);
}

void Renderer::drawContents(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint) {
    const Symbol& sym = clip.symbol();
    int frame = clip.currentFrame();
    if (frame >= 1 && frame <= sym.frameCount())
        for (const ArtPart& part : sym.frames[frame - 1].art)
            drawArt(part.art, m * part.transform.matrix(), tint * part.tint, paint);
    if (clip.isText()) drawText(clip, m, tint, paint);
    // Walked in place: drawing runs no scripts, so the list cannot change under the walk.
    for (const ClipPtr& child : clip.children())
        if (child) drawClip(*child, m, tint, paint);
}

void Renderer::drawGlow(const Clip& clip, const Matrix& m, const Tint& tint) {
    const GlowFilter& g = *clip.glow;
    double bx = std::max(0.0, g.blurX) * outW_ / kStageWidth;
    double by = std::max(0.0, g.blurY) * outH_ / kStageHeight;
    if (g.alpha <= 0 || (bx < 0.5 && by < 0.5)) return;
    // The blur is approximated by stamping the silhouette on rings within the blur radius:
    // near the shape many stamps overlap and the glow is solid; towards the rim fewer stamps
    // cover a pixel and it fades out.
    int rings = std::clamp(g.quality, 1, 4);
    const int kDirections = 8;
    int stamps = rings * kDirections;
    // Along a straight edge about half the stamps reach a pixel next to the shape; the
    // strength, like a multiplier of the blurred alpha, keeps the glow solid further out.
    double perStamp = std::clamp(g.alpha * std::max(0.0, g.strength) * 2.0 / stamps, 0.0, 1.0);
    Paint paint{true, g.color};
    Tint stampTint = tint;
    stampTint.alpha = tint.alpha * perStamp;
    for (int ring = 1; ring <= rings; ++ring) {
        double f = double(ring) / rings;
        for (int d = 0; d < kDirections; ++d) {
            double ang = (d + 0.5 * (ring % 2)) * 2 * M_PI / kDirections;
            Matrix shifted = translation(std::cos(ang) * bx * f, std::sin(ang) * by * f) * m;
            drawContents(clip, shifted, stampTint, paint);
        }
    }
}

bool Renderer::offOutput(const Matrix& m, double w, double h) const {
    Rect r = m.mapRect({0, 0, w, h});
    return !r.intersects({0, 0, double(outW_), double(outH_)});
}

SDL_Texture* Renderer::upload(SDL_Surface* surface, bool silhouette) {
    if (!surface) return nullptr;
    if (silhouette) whiten(surface);
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, surface);
    SDL_FreeSurface(surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    ++stats_.rasterised;
    return t;
}

void Renderer::drawArt(const std::string& artId, const Matrix& m, const Tint& tint, const Paint& paint) {
    const ArtPicture* pic = ArtLibrary::instance().find(artId);
    if (!pic || pic->width <= 0 || pic->height <= 0) return;
    if (offOutput(m, pic->width, pic->height)) return;
    QuadPlacement q = placeQuad(m, pic->width, pic->height);
    if (q.w < 0.25 || q.h < 0.25) return;
    // One uniform raster scale (the loader keeps the picture's aspect); a stretched axis is
    // shrunk when drawn, never enlarged.
    double longest = std::max(pic->width, pic->height);
    double scale = std::max(q.pixelsPerUnitX, q.pixelsPerUnitY);
    int bucket = rasterBucket(longest * scale, kMaxRasterPx);
    double rs = bucket / longest;
    int rw = std::max(1, int(std::lround(pic->width * rs)));
    int rh = std::max(1, int(std::lround(pic->height * rs)));
    TextureKey key{pic->content, paint.silhouette ? TextureKey::Silhouette : TextureKey::Art, rw, rh};
    const TextureCache::Entry* entry = cache_.find(key);
    if (!entry) entry = cache_.put(key, upload(rasteriseSvg(pic->svg, rw, rh), paint.silhouette));
    SDL_Texture* tex = entry->texture;
    if (tex) drawQuad(tex, m, pic->width, pic->height, tint, paint);
}

void Renderer::drawText(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint) {
    const TextStyle& style = *clip.symbol().text;
    const std::string& text = clip.text();
    if (text.empty() || style.sizePx <= 0) return;
    QuadPlacement unit = placeQuad(m, 1, 1);
    int fontPx = rasterBucket(style.sizePx * unit.pixelsPerUnitY, 1024);
    if (fontPx < 2) return;
    Rgba color = paint.silhouette ? Rgba{255, 255, 255, style.color.a} : style.color;
    std::string desc = std::to_string(fontPx) + "|" + (style.bold ? "b" : "r") + "|" +
                       std::to_string(int(style.align)) + "|" + std::to_string(color.r) + "," +
                       std::to_string(color.g) + "," + std::to_string(color.b) + "," + std::to_string(color.a) +
                       "|" + text;
    TextureKey key{ArtLibrary::contentKey(desc), TextureKey::Text, fontPx, 0};
    const TextureCache::Entry* entry = cache_.find(key);
    if (!entry) {
        SDL_Texture* made = nullptr;
        if (TTF_Font* font = fonts_.font(style.bold, fontPx)) {
            TTF_SetFontWrappedAlign(font, ttfAlign(style.align));
            SDL_Color c{color.r, color.g, color.b, color.a};
            // Wrap length 0: lines break only where the text has a line break.
            made = upload(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0), false);
        }
        entry = cache_.put(key, made);
    }
    SDL_Texture* tex = entry->texture;
    if (!tex) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Back to the field's own units: the line keeps its size however the font was rounded.
    double lw = tw * style.sizePx / fontPx, lh = th * style.sizePx / fontPx;
    double x0 = 0;
    if (style.align == TextAlign::Center) x0 = (style.boxW - lw) / 2;
    if (style.align == TextAlign::Right) x0 = style.boxW - lw;
    double y0 = (style.boxH - lh) / 2;
    Matrix tm = m * translation(x0, y0);
    if (offOutput(tm, lw, lh)) return;
    drawQuad(tex, tm, lw, lh, tint, paint);
}

void Renderer::drawQuad(SDL_Texture* texture, const Matrix& m, double w, double h, const Tint& tint,
                        const Paint& paint) {
    QuadPlacement q = placeQuad(m, w, h);
    if (paint.silhouette)
        SDL_SetTextureColorMod(texture, paint.color.r, paint.color.g, paint.color.b);
    else
        SDL_SetTextureColorMod(texture, unitToByte(tint.r), unitToByte(tint.g), unitToByte(tint.b));
    uint8_t alpha = unitToByte(tint.alpha * (paint.silhouette ? paint.color.a / 255.0 : 1.0));
    if (alpha == 0) return;
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_FRect dst{float(q.x), float(q.y), float(q.w), float(q.h)};
    SDL_RenderCopyExF(sdl_, texture, nullptr, &dst, q.angleDeg, nullptr,
                      q.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    ++stats_.quadsLastFrame;
}

}  // namespace mk

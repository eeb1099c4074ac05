#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/ArtLibrary.h"
#include "platform/ArtRaster.h"
#include "platform/Engine.h"
#include "platform/PackageBudget.h"
#include "platform/RenderMath.h"

namespace mk {

namespace {

// The package budget's texture side: no package picture is ever rasterised beyond it.
constexpr int kMaxRasterPx = kPackageBudget.rasterSidePx;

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

int rasterPx(double px) { return std::clamp(int(std::lround(px)), 1, kMaxRasterPx); }

// Upright and unmirrored: a picture under this matrix lands on an axis-aligned rectangle, so
// it can be copied without rotating.
bool upright(const Matrix& m) { return std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9 && m.a > 0 && m.d > 0; }

// A package may place a picture at 1e300 or scale it to infinity: such a corner lands far off
// the output (NaN too) instead of being converted to int out of its range.
int wholePixel(double v) {
    constexpr double kFar = 1e9;
    const double f = std::floor(v + 1e-6);
    if (!(f > -kFar)) return -int(kFar);
    return f < kFar ? int(f) : int(kFar);
}
// The whole-pixel rectangle a w x h picture is copied to under an upright `m` from a raster
// of tw x th pixels: its top-left corner rounded to the nearest pixel.
SDL_Rect pixelRect(const Matrix& m, int tw, int th) { return {wholePixel(m.tx), wholePixel(m.ty), tw, th}; }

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
    scheduler_ = Engine::exists() ? &Engine::current().scheduler() : nullptr;
    quads_.clear();
    addClip(root, stageToOutput(outW_, outH_), Tint{}, Paint{}, false);
    size_t first = firstShown();
    stats_.coveredLastFrame = first;
    stats_.quadsLastFrame = 0;
    for (size_t i = first; i < quads_.size(); ++i) {
        resolve(quads_[i]);
        drawQuad(quads_[i]);
    }
    quads_.clear();
    cache_.trim();
}

// --- the walk: the tree into quads ---

void Renderer::addClip(const Clip& clip, const Matrix& parent, const Tint& parentTint, const Paint& paint,
                       bool moving) {
    if (!clip.visible) return;
    Tint tint = parentTint * clip.tint;
    if (tint.alpha <= 0) return;
    Matrix m = parent * clip.transform.matrix();
    moving = moving || (scheduler_ && scheduler_->scales(clip));
    // A glow inside a glow pass would only thicken the outer one: drawn in normal passes only.
    if (clip.glow && !paint.silhouette && !clip.glow->inner) {
        addGlow(clip, m, tint, moving);
        if (clip.glow->knockout) return;
    }
    addContents(clip, m, tint, paint, moving);
}

void Renderer::addContents(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint, bool moving) {
    // A clip that plays on towards a stop moves its parts' and children's transforms each frame;
    // one that loops comes back to the same sizes, which are worth rasterising once.
    moving = moving || (clip.isPlaying() && !clip.hasLooped());
    const Symbol& sym = clip.symbol();
    int frame = clip.currentFrame();
    if (frame >= 1 && frame <= sym.frameCount())
        for (const ArtPart& part : sym.frames[frame - 1].art)
            addArt(part.art, m * part.transform.matrix(), tint * part.tint, paint, moving);
    if (clip.isText()) addText(clip, m, tint, paint);
    // Walked in place: drawing runs no scripts, so the list cannot change under the walk.
    for (const ClipPtr& child : clip.children())
        if (child) addClip(*child, m, tint, paint, moving);
}

void Renderer::addGlow(const Clip& clip, const Matrix& m, const Tint& tint, bool moving) {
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
            addContents(clip, shifted, stampTint, paint, moving);
        }
    }
}

bool Renderer::offOutput(const Matrix& m, double w, double h) const {
    Rect r = m.mapRect({0, 0, w, h});
    return !r.intersects({0, 0, double(outW_), double(outH_)});
}

void Renderer::addArt(const std::string& artId, const Matrix& m, const Tint& tint, const Paint& paint, bool moving) {
    const ArtPicture* pic = ArtLibrary::instance().find(artId);
    if (!pic || pic->width <= 0 || pic->height <= 0) return;
    if (unitToByte(tint.alpha * (paint.silhouette ? paint.color.a / 255.0 : 1.0)) == 0) return;
    if (offOutput(m, pic->width, pic->height)) return;
    QuadPlacement q = placeQuad(m, pic->width, pic->height);
    if (q.w < 0.25 || q.h < 0.25) return;
    Quad quad;
    quad.art = pic;
    quad.key = {pic->content, paint.silhouette ? TextureKey::Silhouette : TextureKey::Art, rasterPx(q.w), rasterPx(q.h)};
    quad.m = m;
    quad.w = pic->width;
    quad.h = pic->height;
    quad.tint = tint;
    quad.paint = paint;
    quad.moving = moving;
    quads_.push_back(quad);
}

void Renderer::addText(const Clip& clip, const Matrix& m, const Tint& tint, const Paint& paint) {
    const TextStyle& style = *clip.symbol().text;
    const std::string& text = clip.text();
    // Longer text is never drawn: its layout would cost seconds and its raster gigabytes.
    if (text.empty() || text.size() > kPackageBudget.textBytesPerField || !(style.sizePx > 0)) return;
    QuadPlacement unit = placeQuad(m, 1, 1);
    if (unit.pixelsPerUnitX <= 0 || unit.pixelsPerUnitY <= 0) return;
    int fontPx = std::min(1024, int(std::lround(style.sizePx * unit.pixelsPerUnitY)));
    if (fontPx < 2) return;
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
            if (textFits(font, text)) made = upload(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0));
        }
        entry = cache_.put(key, made);
    }
    SDL_Texture* tex = entry->texture;
    if (!tex) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Back to the field's own units, where the box is laid out.
    double lw = tw / unit.pixelsPerUnitX, lh = th / unit.pixelsPerUnitY;
    double x0 = 0;
    if (style.align == TextAlign::Center) x0 = (style.boxW - lw) / 2;
    if (style.align == TextAlign::Right) x0 = style.boxW - lw;
    double y0 = (style.boxH - lh) / 2;
    Matrix tm = m * translation(x0, y0);
    if (offOutput(tm, lw, lh)) return;
    Quad quad;
    quad.key = key;
    quad.m = tm;
    quad.w = lw;
    quad.h = lh;
    quad.tint = tint;
    quad.paint = paint;
    quad.resolved = true;
    quad.texture = tex;
    quads_.push_back(quad);
}

// --- textures ---

SDL_Texture* Renderer::upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, surface);
    SDL_FreeSurface(surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Only a picture drawn from another size's raster (while its scale is animated) or a
        // rotated one is filtered at all.
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    ++stats_.rasterised;
    return t;
}

void Renderer::resolve(Quad& q) {
    if (q.resolved) return;
    q.resolved = true;
    const TextureCache::Entry* entry = cache_.find(q.key);
    if (!entry && q.moving) entry = cache_.nearest(q.key.content, q.key.variant, q.key.w, q.key.h);
    // The cache is trimmed between frames only, so one frame could ask for any number of large
    // rasters: a package may place one big picture at hundreds of scales. Past twice the
    // budget a frame makes no more: a picture draws from another size of its content, or not
    // at all this frame (nothing is recorded, so a later frame, after the trim, makes it).
    if (!entry && cache_.bytes() > 2 * cache_.budgetBytes()) {
        entry = cache_.nearest(q.key.content, q.key.variant, q.key.w, q.key.h);
        if (!entry) return;
    }
    if (!entry) {
        SDL_Surface* s = rasteriseArt(q.art->svg, q.art->width, q.art->height, q.key.w, q.key.h,
                                      q.key.variant == TextureKey::Silhouette);
        bool opaque = surfaceIsOpaque(s);
        entry = cache_.put(q.key, upload(s), opaque);
    }
    q.texture = entry->texture;
    q.opaque = entry->opaque && entry->key == q.key;
}

// --- covers ---

bool Renderer::coversOutput(Quad& q) {
    if (q.paint.silhouette || !q.art || !(q.tint == Tint{}) || !upright(q.m)) return false;
    SDL_Rect r = pixelRect(q.m, q.key.w, q.key.h);
    if (r.x > 0 || r.y > 0 || r.x + r.w < outW_ || r.y + r.h < outH_) return false;
    resolve(q);
    return q.texture && q.opaque;
}

size_t Renderer::firstShown() {
    for (size_t i = quads_.size(); i-- > 0;)
        if (coversOutput(quads_[i])) return i;
    return 0;
}

// --- drawing ---

void Renderer::drawQuad(const Quad& q) {
    if (!q.texture) return;
    SDL_Texture* texture = q.texture;
    if (q.paint.silhouette)
        SDL_SetTextureColorMod(texture, q.paint.color.r, q.paint.color.g, q.paint.color.b);
    else
        SDL_SetTextureColorMod(texture, unitToByte(q.tint.r), unitToByte(q.tint.g), unitToByte(q.tint.b));
    uint8_t alpha = unitToByte(q.tint.alpha * (q.paint.silhouette ? q.paint.color.a / 255.0 : 1.0));
    if (alpha == 0) return;
    SDL_SetTextureAlphaMod(texture, alpha);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    ++stats_.quadsLastFrame;
    if (upright(q.m) && tw == rasterPx(q.w * q.m.a) && th == rasterPx(q.h * q.m.d)) {
        // Made for this size: copied pixel for pixel.
        SDL_Rect dst = pixelRect(q.m, tw, th);
        SDL_RenderCopy(sdl_, texture, nullptr, &dst);
        return;
    }
    QuadPlacement p = placeQuad(q.m, q.w, q.h);
    SDL_FRect dst{float(p.x), float(p.y), float(p.w), float(p.h)};
    SDL_RenderCopyExF(sdl_, texture, nullptr, &dst, p.angleDeg, nullptr, p.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace mk

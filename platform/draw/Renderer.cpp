#include "platform/draw/Renderer.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/art/ArtLibrary.h"
#include "platform/art/ArtRaster.h"
#include "platform/draw/ArtRasteriser.h"
#include "platform/draw/BandRaster.h"
#include "platform/display/Engine.h"
#include "platform/package/PackageBudget.h"
#include "platform/draw/RenderMath.h"

namespace mk {

namespace {

// The package budget's texture side: no package picture is ever rasterised beyond it.
constexpr int kMaxRasterPx = kPackageBudget.rasterSidePx;
// Rasters made ahead and not yet textures: a room's Views at 1280 x 720, most of them at
// 1920 x 1080.
constexpr size_t kAheadBytes = size_t(64) << 20;
// Rasters made ahead that one frame turns into textures: about one full-screen picture at
// 1280 x 720 (a texture copy costs about a millisecond per 4 MiB with the software renderer).
constexpr size_t kUploadBytesPerFrame = size_t(4) << 20;
// A picture first shown at more pixels than this is rasterised in bands on several threads: at
// 1920 x 1080 a level's title is about 1.6 Mpx, 60 ms on one thread.
constexpr int64_t kBandedPx = 500'000;
// Every band parses and flattens the whole picture: beyond this much SVG text that would cost
// more than the bands share out (shipped titles are at most 13 KB).
constexpr size_t kBandedSvgBytes = 64 * 1024;
// How deep a symbol's children are followed when asking ahead.
constexpr int kAheadDepth = 12;

int aheadThreads() {
    unsigned n = std::thread::hardware_concurrency();
    return std::clamp(int(n) - 1, 1, 2);
}

// Threads that rasterise a first show together, the loop thread among them: all of an
// eight-core phone's cores but the one the workers and the system need. The bands are shared
// out as threads come free, so slower cores take fewer of them.
int bandThreads() {
    unsigned n = std::thread::hardware_concurrency();
    return std::clamp(int(n) - 1, 1, 6);
}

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

int rasterPx(double px) {
    if (!(px >= 1)) return 1;  // NaN too
    return px < kMaxRasterPx ? std::max(1, int(std::lround(px))) : kMaxRasterPx;
}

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
// The whole-pixel rectangle a picture is copied to under an upright `m` from a raster of
// tw x th pixels: its top-left corner in the pixel it falls in, where SDL's software renderer
// puts any copy, so pictures stand where they always stood.
SDL_Rect pixelRect(const Matrix& m, int tw, int th) { return {wholePixel(m.tx), wholePixel(m.ty), tw, th}; }

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, std::function<void()> onAheadReady)
    : sdl_(sdl), ahead_(std::make_unique<ArtRasteriser>(aheadThreads(), kAheadBytes, std::move(onAheadReady))) {
    // Textures live as long as some picture shows their content.
    watchToken_ = ArtLibrary::instance().watch([this](uint64_t content, bool live) {
        if (live) {
            cache_.adopt(content);
        } else {
            cache_.orphan(content);
            ahead_->drop(content);
            // A removed level's symbols are gone; a new one may be built where they were.
            asked_.clear();
        }
    });
}

Renderer::~Renderer() {
    ArtLibrary::instance().unwatch(watchToken_);
    ahead_.reset();
    cache_.clear();
}

void Renderer::uploadMade(size_t maxBytes) {
    for (ArtRasteriser::Made& m : ahead_->takeMade(maxBytes)) {
        // Its art may have left the library while it was being made, or a frame made it in bands
        // while a worker had begun it.
        if (cache_.contains(m.key) || !ArtLibrary::instance().hasContent(m.key.content)) {
            if (m.surface) SDL_FreeSurface(m.surface);
            continue;
        }
        cache_.put(m.key, upload(m.surface), m.opaque);
    }
}

bool Renderer::pumpAhead() {
    uploadMade(4 * kUploadBytesPerFrame);
    cache_.dropDueOrphans();
    cache_.trim();
    return !ahead_->idle() || ahead_->heldBytes() > 0;
}

void Renderer::finishAhead() {
    ahead_->finish();
    uploadMade();
    cache_.trim();
}

Renderer::Stats Renderer::stats() const {
    Stats s = stats_;
    s.cachedTextures = cache_.count();
    s.cachedBytes = cache_.bytes();
    return s;
}

void Renderer::render(const Clip& root, Rgba background) {
    clearTo_ = background;
    draw(root);
    clearTo_.reset();
}

void Renderer::draw(const Clip& root) {
    if (SDL_GetRendererOutputSize(sdl_, &outW_, &outH_) != 0 || outW_ <= 0 || outH_ <= 0) return;
    scheduler_ = Engine::exists() ? &Engine::current().scheduler() : nullptr;
    // A frame turns only a little of the work made ahead into textures, so a busy screen keeps
    // its pace; an idle loop's pumpAhead takes the rest. What this frame shows is taken below.
    uploadMade(kUploadBytesPerFrame);
    cache_.beginFrame();
    quads_.clear();
    seen_.clear();
    addClip(root, stageToOutput(outW_, outH_), Tint{}, Paint{}, false);
    std::optional<size_t> cover = topmostCover();
    size_t first = cover.value_or(0);
    // Under a cover the background cannot show either.
    if (clearTo_ && !cover) {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_, clearTo_->r, clearTo_->g, clearTo_->b, clearTo_->a);
        SDL_RenderClear(sdl_);
    }
    stats_.coveredLastFrame = first;
    stats_.quadsLastFrame = 0;
    // Everything this frame still lacks is shared out to the workers before any is waited for.
    for (size_t i = first; i < quads_.size(); ++i) {
        Quad& q = quads_[i];
        if (!q.resolved && !cache_.contains(q.key) &&
            !(q.moving && cache_.nearest(q.key.content, q.key.variant, q.key.w, q.key.h)) && !showsFirstInBands(q))
            ahead_->request(q.key, q.art->svg, q.art->width, q.art->height, true);
    }
    occluders_.clear();
    for (size_t i = first; i < quads_.size(); ++i) {
        resolve(quads_[i]);
        if (replaces(quads_[i]))
            if (auto r = exactRect(quads_[i])) occluders_.push_back({i, *r});
    }
    stats_.hiddenLastFrame = 0;
    for (size_t i = first; i < quads_.size(); ++i) drawQuad(quads_[i], i);
    for (const Seen& s : seen_)
        if (s.firstQuad >= first) askAhead(*s.symbol, s.m, 0);
    if (Engine::exists())
        for (const auto& [name, e] : Engine::current().stage().expectedSoon())
            askAhead(*e.symbol, stageToOutput(outW_, outH_) * e.at, 0);
    quads_.clear();
    seen_.clear();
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
    if (!moving && !paint.silhouette) seen_.push_back({clip.symbolPtr(), m, quads_.size()});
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

void Renderer::askAhead(const ArtPart& part, const Matrix& m) {
    const ArtPicture* pic = ArtLibrary::instance().find(part.art);
    if (!pic || pic->width <= 0 || pic->height <= 0) return;
    QuadPlacement q = placeQuad(m, pic->width, pic->height);
    if (q.w < 0.25 || q.h < 0.25) return;
    TextureKey key{pic->content, TextureKey::Art, rasterPx(q.w), rasterPx(q.h)};
    if (cache_.contains(key) || ahead_->requested(key)) return;
    // Made ahead only while the cache can keep it beside what it holds: past that, the work
    // would push out textures about to be drawn.
    if (cache_.bytes() + ahead_->heldBytes() + size_t(key.w) * size_t(key.h) * 4 > cache_.budgetBytes()) return;
    ahead_->request(key, pic->svg, pic->width, pic->height);
}

void Renderer::askAhead(const Symbol& symbol, const Matrix& m, int depth) {
    if (depth > kAheadDepth) return;
    QuadPlacement unit = placeQuad(m, 1, 1);
    // Scales a thousandth apart round to the same rasters nearly always.
    auto memo = std::make_tuple(&symbol, std::lround(unit.pixelsPerUnitX * 1000), std::lround(unit.pixelsPerUnitY * 1000));
    if (!asked_.insert(memo).second) return;
    // One size of each picture: the frames in between an animation's ends are drawn from the
    // raster at hand while it plays, so their sizes are not worth making ahead.
    std::set<std::string> seen;
    for (const FrameDef& f : symbol.frames) {
        for (const ArtPart& part : f.art)
            if (seen.insert(part.art).second) askAhead(part, m * part.transform.matrix());
        for (const ChildPlacement& c : f.children)
            if (c.symbol && c.visible) askAhead(*c.symbol, m * c.transform.matrix(), depth + 1);
    }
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
    if (!entry && showsFirstInBands(q)) entry = rasteriseInBands(q);
    if (!entry) {
        ArtRasteriser::Made m;
        if (!ahead_->take(q.key, m)) m = ahead_->makeHere(q.key, q.art->svg, q.art->width, q.art->height);
        entry = cache_.put(q.key, upload(m.surface), m.opaque);
    }
    q.texture = entry->texture;
    q.opaque = entry->opaque && entry->key == q.key;
}

bool Renderer::showsFirstInBands(const Quad& q) {
    const TextureKey& k = q.key;
    return bandedFirstShows_ && q.art && int64_t(k.w) * k.h > kBandedPx && q.art->svg.size() <= kBandedSvgBytes &&
           !ahead_->ready(k) && !cache_.nearest(k.content, k.variant, k.w, k.h);
}

const TextureCache::Entry* Renderer::rasteriseInBands(const Quad& q) {
    const TextureKey& k = q.key;
    // Made here: a worker that has not begun it never will. One that has is let finish, and
    // what it makes is thrown away.
    ahead_->withdraw(k);
    SDL_Texture* texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, k.w, k.h);
    PixelTarget target;
    bool drawn = false, opaque = false;
    // Drawn straight into the texture's own pixels (with the software renderer there is no
    // copy at all).
    if (texture && SDL_LockTexture(texture, nullptr, &target.pixels, &target.pitch) == 0) {
        drawn = rasteriseArtInBands(q.art->svg, q.art->width, q.art->height, k.w, k.h,
                                    k.variant == TextureKey::Silhouette, bandThreads(), target, opaque);
        SDL_UnlockTexture(texture);
    }
    if (!drawn) {
        // Unreadable at any size (the whole attempt that follows records it), or no texture
        // to be had.
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++stats_.rasterised;
    ++stats_.madeInBands;
    return cache_.put(k, texture, opaque);
}

// --- covers ---

bool Renderer::coversOutput(Quad& q) {
    if (q.paint.silhouette || !q.art || !(q.tint == Tint{}) || !upright(q.m)) return false;
    SDL_Rect r = pixelRect(q.m, q.key.w, q.key.h);
    if (r.x > 0 || r.y > 0 || r.x + r.w < outW_ || r.y + r.h < outH_) return false;
    resolve(q);
    return q.texture && q.opaque;
}

std::optional<size_t> Renderer::topmostCover() {
    for (size_t i = quads_.size(); i-- > 0;)
        if (coversOutput(quads_[i])) return i;
    return std::nullopt;
}

// --- drawing ---

std::optional<SDL_Rect> Renderer::exactRect(const Quad& q) const {
    if (!q.texture || !upright(q.m)) return std::nullopt;
    int tw = 0, th = 0;
    SDL_QueryTexture(q.texture, nullptr, nullptr, &tw, &th);
    if (tw != rasterPx(q.w * q.m.a) || th != rasterPx(q.h * q.m.d)) return std::nullopt;
    return pixelRect(q.m, tw, th);
}

bool Renderer::replaces(const Quad& q) const { return q.opaque && !q.paint.silhouette && q.tint == Tint{}; }

void Renderer::drawQuad(const Quad& q, size_t index) {
    if (!q.texture) return;
    SDL_Texture* texture = q.texture;
    uint8_t alpha = unitToByte(q.tint.alpha * (q.paint.silhouette ? q.paint.color.a / 255.0 : 1.0));
    if (alpha == 0) return;
    std::optional<SDL_Rect> exact = exactRect(q);
    // Where it lands, and the opaque picture above it that hides most of that.
    SDL_Rect bounds;
    if (exact) {
        bounds = *exact;
    } else {
        Rect r = q.m.mapRect({0, 0, q.w, q.h});
        int x0 = wholePixel(r.x) - 1, y0 = wholePixel(r.y) - 1;
        bounds = {x0, y0, -wholePixel(-(r.x + r.w)) + 1 - x0, -wholePixel(-(r.y + r.h)) + 1 - y0};
    }
    const SDL_Rect* hider = nullptr;
    int64_t hidden = 0;
    for (const Occluder& o : occluders_) {
        SDL_Rect overlap;
        if (o.index <= index || !SDL_IntersectRect(&bounds, &o.rect, &overlap)) continue;
        if (int64_t(overlap.w) * overlap.h > hidden) {
            hidden = int64_t(overlap.w) * overlap.h;
            hider = &o.rect;
        }
    }
    if (hider && hidden == int64_t(bounds.w) * bounds.h) {
        ++stats_.hiddenLastFrame;
        return;
    }
    if (q.paint.silhouette)
        SDL_SetTextureColorMod(texture, q.paint.color.r, q.paint.color.g, q.paint.color.b);
    else
        SDL_SetTextureColorMod(texture, unitToByte(q.tint.r), unitToByte(q.tint.g), unitToByte(q.tint.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    ++stats_.quadsLastFrame;
    if (exact) {
        // Made for this size: copied pixel for pixel, and only where nothing opaque above it
        // will stand. An opaque one drawn untinted replaces what is under it, so it is not
        // even blended (many times faster in software).
        SDL_SetTextureBlendMode(texture, replaces(q) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect pieces[4];
        int n = 0;
        if (!hider) {
            pieces[n++] = *exact;
        } else {
            SDL_Rect h;
            SDL_IntersectRect(&*exact, hider, &h);
            const SDL_Rect& r = *exact;
            pieces[n++] = {r.x, r.y, r.w, h.y - r.y};                                  // above
            pieces[n++] = {r.x, h.y + h.h, r.w, r.y + r.h - (h.y + h.h)};              // below
            pieces[n++] = {r.x, h.y, h.x - r.x, h.h};                                  // left
            pieces[n++] = {h.x + h.w, h.y, r.x + r.w - (h.x + h.w), h.h};              // right
        }
        for (int i = 0; i < n; ++i) {
            const SDL_Rect& d = pieces[i];
            if (d.w <= 0 || d.h <= 0) continue;
            SDL_Rect src{d.x - exact->x, d.y - exact->y, d.w, d.h};
            SDL_RenderCopy(sdl_, texture, &src, &d);
        }
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    QuadPlacement p = placeQuad(q.m, q.w, q.h);
    SDL_FRect dst{float(p.x), float(p.y), float(p.w), float(p.h)};
    SDL_RenderCopyExF(sdl_, texture, nullptr, &dst, p.angleDeg, nullptr, p.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace mk

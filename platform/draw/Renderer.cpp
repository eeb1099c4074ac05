#include "platform/draw/Renderer.h"

#include <algorithm>
#include <thread>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "platform/draw/ArtRasteriser.h"
#include "platform/draw/BandedTexture.h"
#include "platform/draw/QuadPixels.h"
#include "platform/draw/RenderMath.h"
#include "platform/draw/SurfaceTexture.h"
#include "platform/draw/TreeWalk.h"

namespace mk {

namespace {

// Rasters made ahead and not yet textures: a room's Views at 1280 x 720, most of them at
// 1920 x 1080.
constexpr size_t kAheadBytes = size_t(64) << 20;
// Rasters made ahead that one frame turns into textures: about one full-screen picture at
// 1280 x 720 (a texture copy costs about a millisecond per 4 MiB with the software renderer).
constexpr size_t kUploadBytesPerFrame = size_t(4) << 20;

int aheadThreads() {
    unsigned n = std::thread::hardware_concurrency();
    return std::clamp(int(n) - 1, 1, 2);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, ArtLibrary& art, std::function<void()> onAheadReady)
    : sdl_(sdl),
      art_(art),
      ahead_(std::make_unique<ArtRasteriser>(aheadThreads(), kAheadBytes, std::move(onAheadReady))),
      asked_(art_, cache_, *ahead_) {
    // Textures live as long as some picture shows their content.
    watchToken_ = art_.watch([this](uint64_t content, bool live) {
        if (live) {
            cache_.adopt(content);
        } else {
            cache_.orphan(content);
            ahead_->drop(content);
            // A removed level's symbols are gone; a new one may be built where they were.
            asked_.forget();
        }
    });
}

Renderer::~Renderer() {
    art_.unwatch(watchToken_);
    ahead_.reset();
    cache_.clear();
}

void Renderer::uploadMade(size_t maxBytes) {
    for (ArtRasteriser::Made& m : ahead_->takeMade(maxBytes)) {
        // Its art may have left the library while it was being made, or a frame made it in bands
        // while a worker had begun it.
        if (cache_.contains(m.key) || !art_.hasContent(m.key.content)) {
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
    if (makeAhead_) {
        if (Engine::exists() && outW_ > 0 && outH_ > 0)
            asked_.prepareExpected(Engine::current().stage(), stageToOutput(outW_, outH_));
        asked_.idle();
    }
    return !ahead_->idle() || ahead_->heldBytes() > 0 || asked_.tiersLeft();
}

void Renderer::finishAhead() {
    do {
        ahead_->finish();
        uploadMade();
        cache_.trim();
    } while (makeAhead_ && asked_.nextTier());
}

Renderer::Stats Renderer::stats() const {
    Stats s = stats_;
    s.rasterised += text_.made();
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
    // A frame turns only a little of the work made ahead into textures, so a busy screen keeps
    // its pace; an idle loop's pumpAhead takes the rest. What this frame shows is taken below.
    uploadMade(kUploadBytesPerFrame);
    cache_.beginFrame();
    frame_.clear();
    walkTree(root, stageToOutput(outW_, outH_), outW_, outH_, Engine::exists() ? &Engine::current().scheduler() : nullptr,
             art_, text_, frame_);
    std::vector<FrameQuad>& quads = frame_.quads;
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
    for (size_t i = first; i < quads.size(); ++i) {
        FrameQuad& q = quads[i];
        if (!q.resolved && !cache_.contains(q.key) &&
            !(q.moving && cache_.nearest(q.key.content, q.key.variant, q.key.w, q.key.h)) && !showsFirstInBands(q))
            ahead_->request(q.key, q.art->svg, q.art->width, q.art->height, true);
    }
    occluders_.clear();
    for (size_t i = first; i < quads.size(); ++i) {
        resolve(quads[i]);
        if (replaces(quads[i]))
            if (auto r = exactRect(quads[i])) occluders_.add(i, *r);
    }
    stats_.hiddenLastFrame = 0;
    for (size_t i = first; i < quads.size(); ++i) drawQuad(quads[i], i);
    std::vector<AheadOrder::Shown> shown;
    for (const SeenClip& s : frame_.seen)
        if (s.firstQuad >= first) shown.push_back({s.symbol, s.frame, s.m});
    if (Engine::exists())
        for (const auto& [name, e] : Engine::current().stage().expectedSoon())
            shown.push_back({e.symbol, 0, stageToOutput(outW_, outH_) * e.at});
    asked_.frameDrawn(std::move(shown));
    frame_.clear();
    cache_.trim();
}

// --- textures ---

SDL_Texture* Renderer::upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    ++stats_.rasterised;
    return textureFromSurface(sdl_, surface);
}

void Renderer::resolve(FrameQuad& q) {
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

bool Renderer::showsFirstInBands(const FrameQuad& q) {
    const TextureKey& k = q.key;
    return bandedFirstShows_ && q.art && worthBanding(*q.art, k) && !ahead_->ready(k) &&
           !cache_.nearest(k.content, k.variant, k.w, k.h);
}

const TextureCache::Entry* Renderer::rasteriseInBands(const FrameQuad& q) {
    // Made here: a worker that has not begun it never will. One that has is let finish, and
    // what it makes is thrown away.
    ahead_->withdraw(q.key);
    bool opaque = false;
    // Unreadable at any size (the whole attempt that follows records it), or no texture to be
    // had: null.
    SDL_Texture* texture = bandedTexture(sdl_, *q.art, q.key, opaque);
    if (!texture) return nullptr;
    ++stats_.rasterised;
    ++stats_.madeInBands;
    return cache_.put(q.key, texture, opaque);
}

// --- covers ---

std::optional<size_t> Renderer::topmostCover() {
    for (size_t i = frame_.quads.size(); i-- > 0;) {
        FrameQuad& q = frame_.quads[i];
        if (!placedOverTheOutput(q, outW_, outH_)) continue;
        resolve(q);
        if (q.texture && q.opaque) return i;
    }
    return std::nullopt;
}

// --- drawing ---

void Renderer::drawQuad(const FrameQuad& q, size_t index) {
    if (!q.texture) return;
    SDL_Texture* texture = q.texture;
    uint8_t alpha = unitToByte(q.tint.alpha * (q.paint.silhouette ? q.paint.color.a / 255.0 : 1.0));
    if (alpha == 0) return;
    std::optional<SDL_Rect> exact = exactRect(q);
    // Where it lands, and the opaque picture above it that hides most of that.
    const SDL_Rect bounds = pixelsTouched(q, exact);
    const Occluders::Hider hider = occluders_.above(index, bounds);
    if (hider.rect && hider.pixels == int64_t(bounds.w) * bounds.h) {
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
        auto copy = [&](const SDL_Rect& d) {
            if (d.w <= 0 || d.h <= 0) return;
            SDL_Rect src{d.x - exact->x, d.y - exact->y, d.w, d.h};
            SDL_RenderCopy(sdl_, texture, &src, &d);
        };
        if (!hider.rect)
            copy(*exact);
        else
            for (const SDL_Rect& part : partsAround(*exact, *hider.rect)) copy(part);
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    QuadPlacement p = placeQuad(q.m, q.w, q.h);
    SDL_FRect dst{float(p.x), float(p.y), float(p.w), float(p.h)};
    SDL_RenderCopyExF(sdl_, texture, nullptr, &dst, p.angleDeg, nullptr, p.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace mk

#include "platform/draw/TextureCache.h"

#include <cmath>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace mk {

namespace {
size_t textureBytes(SDL_Texture* t) {
    int w = 0, h = 0;
    if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
    return size_t(w) * size_t(h) * 4;
}
// A level's textures are megabytes each, freed together when the next level comes; the C
// library keeps freed memory for later unless told to give it back, and a heap that holds
// every level's leavings is what a phone's memory killer sees.
void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Pixel buffers are large and come and go with levels. The C library raises its threshold for
// serving a block from its own mapping each time such a block is freed, so after the first
// level every later raster lands in the heap, which fragments and never shrinks. A fixed
// threshold keeps every raster in a mapping of its own that is returned whole when it is freed.
void keepLargeBuffersOutOfTheHeap() {
#ifdef __GLIBC__
    static const bool once = [] { return mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1; }();
    (void)once;
#endif
}
}  // namespace

TextureCache::TextureCache(size_t budgetBytes) : budget_(budgetBytes) { keepLargeBuffersOutOfTheHeap(); }

const TextureCache::Entry* TextureCache::find(const TextureKey& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->frame = frame_;
    return &*it->second;
}

void TextureCache::beginFrame() {
    ++frame_;
    dropDueOrphans();
}

const TextureCache::Entry* TextureCache::put(const TextureKey& key, SDL_Texture* texture, bool opaque) {
    if (key.variant != TextureKey::Text && orphans_ > 0) orphansDue_ = true;
    auto it = map_.find(key);
    if (it != map_.end()) {
        if (it->second->texture == texture) it->second->texture = nullptr;  // not destroyed below
        erase(it->second);
    }
    lru_.push_front({key, texture, textureBytes(texture), opaque, false, frame_});
    map_[key] = lru_.begin();
    bytes_ += lru_.front().bytes;
    return &lru_.front();
}

template <class F>
void TextureCache::forContent(uint64_t content, F&& f) {
    TextureKey first{content, TextureKey::Art, std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (auto it = map_.lower_bound(first); it != map_.end() && it->first.content == content;) {
        auto next = std::next(it);
        f(it->second);
        it = next;
    }
}

const TextureCache::Entry* TextureCache::nearest(uint64_t content, TextureKey::Variant variant, int w, int h) {
    Lru::iterator best = lru_.end();
    double bestDistance = std::numeric_limits<double>::max();
    forContent(content, [&](Lru::iterator e) {
        if (e->key.variant != variant || !e->texture || w <= 0 || h <= 0) return;
        double d = std::fabs(std::log(double(e->key.w) / w)) + std::fabs(std::log(double(e->key.h) / h));
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    });
    if (best == lru_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, best);
    best->frame = frame_;
    return &*best;
}

void TextureCache::orphan(uint64_t content) {
    forContent(content, [&](Lru::iterator e) {
        if (!e->orphan) ++orphans_;
        e->orphan = true;
    });
}

void TextureCache::adopt(uint64_t content) {
    forContent(content, [&](Lru::iterator e) {
        if (e->orphan) --orphans_;
        e->orphan = false;
    });
}

void TextureCache::dropOrphans() {
    orphansDue_ = false;
    if (orphans_ == 0) return;
    for (auto it = lru_.begin(); orphans_ > 0 && it != lru_.end();) {
        auto next = std::next(it);
        if (it->orphan) erase(it);
        it = next;
    }
    releaseFreedMemory();
}

void TextureCache::erase(Lru::iterator it) {
    bytes_ -= it->bytes;
    if (it->orphan) --orphans_;
    if (it->texture) SDL_DestroyTexture(it->texture);
    map_.erase(it->key);
    lru_.erase(it);
}

void TextureCache::trim() {
    if (bytes_ > budget_) dropOrphans();
    // Least recently used last: once the last entry is the latest frame's, so are all others.
    while (bytes_ > budget_ && !lru_.empty() && lru_.back().frame != frame_) erase(std::prev(lru_.end()));
}

void TextureCache::clear() {
    while (!lru_.empty()) erase(lru_.begin());
}

}  // namespace mk

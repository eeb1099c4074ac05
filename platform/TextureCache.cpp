/*
 * Keeps textures by key in a list ordered from most to least recently used, with a map from key to
 * list position. Lookups and insertions move entries to the front, and trim() destroys from the
 * back until the bytes fit the budget.
 */
#include "platform/TextureCache.h"

namespace mk {

namespace {
// Counts four bytes a pixel: 100 x 50 is 20,000. A null texture counts as 0.
size_t textureBytes(SDL_Texture* t) {
    int w = 0, h = 0;
    if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
    return size_t(w) * size_t(h) * 4;
}
}  // namespace

// Null can mean an unknown key or one stored with a null texture; `known` tells them apart.
SDL_Texture* TextureCache::find(const std::string& key, bool* known) {
    auto it = map_.find(key);
    if (known) *known = it != map_.end();
    if (it == map_.end()) return nullptr;
    // Splicing relinks the node, so the iterator held in the map stays valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->texture;
}

void TextureCache::put(const std::string& key, SDL_Texture* texture) {
    auto it = map_.find(key);
    if (it != map_.end()) {
        bytes_ -= it->second->bytes;
        if (it->second->texture && it->second->texture != texture) SDL_DestroyTexture(it->second->texture);
        lru_.erase(it->second);
        map_.erase(it);
    }
    size_t b = textureBytes(texture);
    lru_.push_front({key, texture, b});
    map_[key] = lru_.begin();
    bytes_ += b;
}

void TextureCache::trim() {
    // The most recent entry always stays: a single picture larger than the budget still draws.
    while (bytes_ > budget_ && lru_.size() > 1) {
        Entry& e = lru_.back();
        bytes_ -= e.bytes;
        if (e.texture) SDL_DestroyTexture(e.texture);
        // The map entry goes first, as `e.key` lives in the node that pop_back() frees.
        map_.erase(e.key);
        lru_.pop_back();
    }
}

void TextureCache::clear() {
    for (Entry& e : lru_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    lru_.clear();
    map_.clear();
    bytes_ = 0;
}

}  // namespace mk

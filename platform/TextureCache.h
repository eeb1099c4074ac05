#pragma once
// Textures the renderer has rasterised (art at a pixel size, text at a font size), kept by key
// and dropped least recently used first once they hold more than a byte budget. Rasterising
// an SVG costs far more than drawing it, so a frame should find nearly everything here.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace mk {

class TextureCache {
public:
    explicit TextureCache(size_t budgetBytes = size_t(192) << 20) : budget_(budgetBytes) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture under `key`, or null when absent; marks it as used now.
    // `known` tells a cached failure (stored as null) from a miss.
    SDL_Texture* find(const std::string& key, bool* known = nullptr);
    // Takes ownership of `texture` (null records a failure, so it is not retried every frame).
    void put(const std::string& key, SDL_Texture* texture);
    // Drops textures least recently used first until the budget holds.
    void trim();
    void clear();
    void setBudgetBytes(size_t bytes) { budget_ = bytes; }

    size_t bytes() const { return bytes_; }
    size_t count() const { return map_.size(); }

private:
    struct Entry {
        std::string key;
        SDL_Texture* texture;
        size_t bytes;
    };
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> map_;
    size_t budget_;
    size_t bytes_ = 0;
};

}  // namespace mk

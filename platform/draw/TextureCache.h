#pragma once
// Textures the renderer has made (art at a pixel size, text lines), kept by the content they
// were made from and their size, and dropped least recently used first once they hold more
// than a byte budget. Rasterising an SVG costs far more than drawing it, so a frame should
// find nearly everything here.
//
// Art textures follow their art: when the last picture of a content leaves the art library
// (its level was removed) its textures become orphans. An orphan is adopted again if the same
// content comes back (the level started again); all orphans are dropped when the frame after
// the one that made a texture of other art begins (or on the loop's idle pass before it), or
// first of all when the budget needs room. So a level started again finds its textures, a removed level's textures never sit
// beside the next level's for more than a frame, and dropping them (megabytes given back to
// the system) is not part of the frame that first shows the next level.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <tuple>

namespace mk {

// What a texture was made from: a content key (an art picture's, or a hash of a text line and
// its style), the raster's pixel size and how it was painted.
struct TextureKey {
    enum Variant : uint8_t { Art, Silhouette, Text };
    uint64_t content = 0;
    Variant variant = Art;
    int w = 0, h = 0;
    auto tie() const { return std::tie(content, variant, w, h); }
    bool operator<(const TextureKey& o) const { return tie() < o.tie(); }
    bool operator==(const TextureKey& o) const { return tie() == o.tie(); }
};

class TextureCache {
public:
    // A 1 GB phone leaves a foreground app about a quarter of its memory before the system
    // starts killing it, and a GPU driver may keep a copy of every texture beside ours, so
    // the textures may take at most half of that: 96 MiB. That holds the shell's screens and
    // every View of the largest room at 1280 x 720 (about 75 MiB); at 1920 x 1080 the Views
    // made ahead stop at the budget and the others are made when first shown.
    static constexpr size_t kDefaultBudgetBytes = size_t(96) << 20;

    struct Entry {
        TextureKey key;
        SDL_Texture* texture = nullptr;  // null records a failure, so it is not retried every frame
        size_t bytes = 0;
        bool opaque = false;  // every pixel fully opaque: it hides whatever it covers
        bool orphan = false;
        uint64_t frame = 0;   // the last frame that used it
    };

    explicit TextureCache(size_t budgetBytes = kDefaultBudgetBytes);
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry under `key`, or null when absent; marks it as used now.
    const Entry* find(const TextureKey& key);
    bool contains(const TextureKey& key) const { return map_.count(key) != 0; }
    // Takes ownership of `texture`. A new art texture has every orphan dropped when the next
    // frame begins.
    const Entry* put(const TextureKey& key, SDL_Texture* texture, bool opaque = false);
    // Of the textures of `content` painted as `variant`, the one whose size is nearest to
    // w x h (by the ratio of the sizes); null when there is none.
    const Entry* nearest(uint64_t content, TextureKey::Variant variant, int w, int h);

    // The content's last picture left the art library / a picture of it came back.
    void orphan(uint64_t content);
    void adopt(uint64_t content);
    void dropOrphans();

    // A frame begins: what it uses is kept through the trims until the next one begins.
    void beginFrame();
    // Drops the orphans if a texture of other art came since they were orphaned (between
    // frames, when the loop has time).
    void dropDueOrphans() {
        if (orphansDue_) dropOrphans();
    }
    // Drops textures (orphans first, then least recently used) until the budget holds; never
    // one the latest frame used, so what the screen shows is never made again to be drawn.
    void trim();
    void clear();
    void setBudgetBytes(size_t bytes) { budget_ = bytes; }
    size_t budgetBytes() const { return budget_; }

    size_t bytes() const { return bytes_; }
    size_t count() const { return map_.size(); }
    size_t orphans() const { return orphans_; }

private:
    using Lru = std::list<Entry>;  // most recently used first
    void erase(Lru::iterator it);
    // The entries of one content: a range of the ordered map.
    template <class F>
    void forContent(uint64_t content, F&& f);

    Lru lru_;
    std::map<TextureKey, Lru::iterator> map_;
    size_t budget_;
    size_t bytes_ = 0;
    size_t orphans_ = 0;
    bool orphansDue_ = false;  // a texture of other art came since they were orphaned
    uint64_t frame_ = 1;
};

}  // namespace mk

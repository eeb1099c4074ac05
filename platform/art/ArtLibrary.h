#pragma once
// The art of the game: SVG pictures by id. Shell art and every loaded level register their
// pictures here; the renderer rasterises them on first use and the hit tests measure them.
// The engine owns one (Engine::art()) and hands it to its backends' renderers and to whoever
// builds a level, so two engines in one process never see each other's pictures.
//
// Each picture carries a key of its content (a hash of its SVG text), so the same picture
// registered again (a level started again, one picture under two ids) is known to be the
// same art. Whoever keeps things made from the art (the renderer's textures) can watch when a
// content gains its first picture and when it loses its last one.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/Geometry.h"

namespace mk {

struct ArtPicture {
    std::string svg;
    double width = 0, height = 0;  // the view box, in stage units
    uint64_t content = 0;          // hash of `svg`: equal text, equal key
};

class ArtLibrary {
public:
    ArtLibrary() = default;
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // Registers (or replaces) a picture; its size is read from the SVG's viewBox, else from
    // its width and height. Returns false when the text has no usable size.
    bool add(const std::string& id, std::string svg);
    const ArtPicture* find(const std::string& id) const;
    bool has(const std::string& id) const { return find(id) != nullptr; }
    // Drops every picture whose id starts with `prefix` (a level's art when it is removed).
    void removePrefix(const std::string& prefix);

    // Parses the size of an SVG document; nullopt when it has none.
    static std::optional<std::pair<double, double>> svgSize(const std::string& svg);
    // The content key of an SVG text.
    static uint64_t contentKey(const std::string& svg);

    // Whether some picture shows this content.
    bool hasContent(uint64_t content) const { return uses_.count(content) != 0; }

    // Told `(content, true)` when a content gains its first picture and `(content, false)`
    // when it loses its last one. Returns a token for `unwatch`. A watcher may watch and
    // unwatch (itself too) while it is told: one added then hears only later changes, one
    // removed then hears nothing more.
    using Watcher = std::function<void(uint64_t content, bool live)>;
    int watch(Watcher w);
    void unwatch(int token);

private:
    void use(uint64_t content);
    void release(uint64_t content);
    void tell(uint64_t content, bool live);

    std::map<std::string, ArtPicture> pictures_;
    std::unordered_map<uint64_t, int> uses_;  // pictures per content
    // A watcher unwatched while watchers are being told is left empty in its place, and
    // erased once the outermost telling ends, so the places being walked never move.
    std::vector<std::pair<int, Watcher>> watchers_;
    int telling_ = 0;  // tellings under way (a watcher may change the art it is told about)
    int nextToken_ = 1;
};

}  // namespace mk

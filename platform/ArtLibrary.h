#pragma once
// The art of the game: SVG pictures by id. Shell art and every loaded level register their
// pictures here; the renderer rasterises them on first use and the hit tests measure them.
#include <map>
#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace mk {

struct ArtPicture {
    std::string svg;
    double width = 0, height = 0;  // the view box, in stage units
    uint64_t revision = 0;         // changes when the picture is replaced, so caches redraw
};

class ArtLibrary {
public:
    static ArtLibrary& instance();
    // Registers (or replaces) a picture; its size is read from the SVG's viewBox, else from
    // its width and height. Returns false when the text has no usable size.
    bool add(const std::string& id, std::string svg);
    const ArtPicture* find(const std::string& id) const;
    bool has(const std::string& id) const { return find(id) != nullptr; }
    // Drops every picture whose id starts with `prefix` (a level's art when it is removed).
    void removePrefix(const std::string& prefix);

    // Parses the size of an SVG document; nullopt when it has none.
    static std::optional<std::pair<double, double>> svgSize(const std::string& svg);

private:
    std::map<std::string, ArtPicture> pictures_;
    uint64_t nextRevision_ = 1;
};

}  // namespace mk

/*
 * Measures each SVG text once as it is added and keeps it by id with its size and a fresh
 * revision; artBounds looks in the shared instance and gives a default Rect for an unknown id.
 */
#include "platform/ArtLibrary.h"

#include "platform/Clip.h"
#include "platform/SvgScan.h"

namespace mk {

ArtLibrary& ArtLibrary::instance() {
    static ArtLibrary library;
    return library;
}

std::optional<std::pair<double, double>> ArtLibrary::svgSize(const std::string& svg) {
    return svgViewSize(scanSvg(svg));
}

bool ArtLibrary::add(const std::string& id, std::string svg) {
    auto size = svgSize(svg);
    // Returns before the map is touched, so a failed add leaves any earlier picture under this id
    // as it was.
    if (!size) return false;
    ArtPicture& p = pictures_[id];
    p.svg = std::move(svg);
    p.width = size->first;
    p.height = size->second;
    p.revision = nextRevision_++;
    return true;
}

const ArtPicture* ArtLibrary::find(const std::string& id) const {
    auto it = pictures_.find(id);
    return it == pictures_.end() ? nullptr : &it->second;
}

void ArtLibrary::removePrefix(const std::string& prefix) {
    for (auto it = pictures_.begin(); it != pictures_.end();)
        it = it->first.rfind(prefix, 0) == 0 ? pictures_.erase(it) : std::next(it);
}

Rect artBounds(const std::string& artId) {
    const ArtPicture* p = ArtLibrary::instance().find(artId);
    return p ? Rect{0, 0, p->width, p->height} : Rect{};
}

}  // namespace mk

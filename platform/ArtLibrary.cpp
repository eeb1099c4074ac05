#include "platform/ArtLibrary.h"

#include <cstdlib>
#include <regex>

#include "platform/Clip.h"

namespace mk {

ArtLibrary& ArtLibrary::instance() {
    static ArtLibrary library;
    return library;
}

namespace {
std::optional<std::string> attribute(const std::string& svg, const char* name) {
    // Only the root element's attributes matter: search up to the end of the <svg ...> tag.
    auto start = svg.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    auto end = svg.find('>', start);
    std::string tag = svg.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::regex re(std::string("[\\s]") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return std::nullopt;
    return m[1].str();
}
}  // namespace

std::optional<std::pair<double, double>> ArtLibrary::svgSize(const std::string& svg) {
    if (auto vb = attribute(svg, "viewBox")) {
        double v[4];
        const char* p = vb->c_str();
        for (double& d : v) {
            char* e = nullptr;
            d = std::strtod(p, &e);
            if (e == p) return std::nullopt;
            p = e;
            while (*p == ',' || *p == ' ') ++p;
        }
        if (v[2] > 0 && v[3] > 0) return std::make_pair(v[2], v[3]);
    }
    auto w = attribute(svg, "width"), h = attribute(svg, "height");
    if (w && h) {
        double ww = std::atof(w->c_str()), hh = std::atof(h->c_str());
        if (ww > 0 && hh > 0) return std::make_pair(ww, hh);
    }
    return std::nullopt;
}

bool ArtLibrary::add(const std::string& id, std::string svg) {
    auto size = svgSize(svg);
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

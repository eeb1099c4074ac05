#include "platform/art/ArtLibrary.h"

#include "platform/art/SvgScan.h"

namespace mk {

std::optional<std::pair<double, double>> ArtLibrary::svgSize(const std::string& svg) {
    return svgViewSize(scanSvg(svg));
}

uint64_t ArtLibrary::contentKey(const std::string& svg) {
    // FNV-1a over the text, then the length folded in: two pictures collide only if their
    // 64-bit hashes do, which a game's few thousand pictures never meet in practice.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : svg) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h ^ (uint64_t(svg.size()) * 0x9e3779b97f4a7c15ull);
}

bool ArtLibrary::add(const std::string& id, std::string svg) {
    auto size = svgSize(svg);
    if (!size) return false;
    uint64_t key = contentKey(svg);
    auto it = pictures_.find(id);
    // The new content is taken before the old one is let go, so replacing a picture by
    // itself never drops what was made from it.
    use(key);
    if (it != pictures_.end()) release(it->second.content);
    ArtPicture& p = pictures_[id];
    p.svg = std::move(svg);
    p.width = size->first;
    p.height = size->second;
    p.content = key;
    return true;
}

const ArtPicture* ArtLibrary::find(const std::string& id) const {
    auto it = pictures_.find(id);
    return it == pictures_.end() ? nullptr : &it->second;
}

void ArtLibrary::removePrefix(const std::string& prefix) {
    for (auto it = pictures_.lower_bound(prefix); it != pictures_.end() && it->first.rfind(prefix, 0) == 0;) {
        release(it->second.content);
        it = pictures_.erase(it);
    }
}

int ArtLibrary::watch(Watcher w) {
    watchers_.emplace_back(nextToken_, std::move(w));
    return nextToken_++;
}

void ArtLibrary::unwatch(int token) {
    for (auto& w : watchers_)
        if (w.first == token) w.second = nullptr;
    if (telling_ == 0) std::erase_if(watchers_, [](const auto& w) { return !w.second; });
}

void ArtLibrary::tell(uint64_t content, bool live) {
    ++telling_;
    // By place, up to the watchers there when the change happened: a watcher added meanwhile
    // goes at the end and the vector may move, so each is called from a copy of itself (which
    // also outlives a watcher that unwatches itself in the call).
    for (size_t i = 0, n = watchers_.size(); i < n; ++i)
        if (watchers_[i].second) {
            Watcher w = watchers_[i].second;
            w(content, live);
        }
    if (--telling_ == 0) std::erase_if(watchers_, [](const auto& w) { return !w.second; });
}

void ArtLibrary::use(uint64_t content) {
    if (uses_[content]++ == 0) tell(content, true);
}

void ArtLibrary::release(uint64_t content) {
    auto it = uses_.find(content);
    if (it == uses_.end() || --it->second > 0) return;
    uses_.erase(it);
    tell(content, false);
}

}  // namespace mk

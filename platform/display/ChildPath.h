#pragma once
// A child path names a clip below another by instance names, outermost first, separated by
// "/" ("Exit_mc/btn1"). The display (Clip::find), the room reader's symbol checks and the
// symbol builder all read paths through these, so a name means the same clip everywhere.
// An empty name (as in "a//b" or "a/") is a step like any other: it names no child.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mk {

// Calls step(name) for each name of `path`, outermost first, while step returns true; returns
// whether every name was taken. An empty path is one empty name.
template <class Step>
bool walkChildPath(std::string_view path, Step&& step) {
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        if (!step(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start)))
            return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// The names of `path` in order.
inline std::vector<std::string> childPathSteps(std::string_view path) {
    std::vector<std::string> steps;
    walkChildPath(path, [&](std::string_view name) {
        steps.emplace_back(name);
        return true;
    });
    return steps;
}

// "holder/inner/deep" is {"holder", "inner/deep"}; a single name has no rest.
struct ChildPathHead {
    std::string first;
    std::optional<std::string> rest;
};
inline ChildPathHead splitChildPath(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {std::string(path), std::nullopt};
    return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

}  // namespace mk

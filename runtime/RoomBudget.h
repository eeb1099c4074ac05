#pragma once
// The package budget's limits on a room description: how many symbols it has, how many frames
// each symbol has and how many placements stand on a frame, what the display's symbols come to
// once frames are expanded, and what the pictures shown together cost to draw. The symbol
// builder and the room clip copy art parts and children into every frame they stand on (and
// copy each view's child symbols), so this adds up what they would allocate, arithmetically,
// before any of it is built: a room that would expand to gigabytes is refused in time
// proportional to its own size.
//
// Every reader of a room runs it first (the game's room reader, mkcheck and mkpack alike).
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/package/PackageBudget.h"

namespace mk {

struct RoomMeasure {
    uint64_t symbols = 0;
    int64_t longestSymbolFrames = 0;
    uint64_t mostPlacementsOnAFrame = 0;
    uint64_t expandedChildren = 0;
    uint64_t shownAtOnce = 0;
    // With the pictures' weights: the most that one view, the title or the end draws together.
    ArtWeight mostArtShownTogether;
    // The first limit the room breaks: "element: what, over the limit of N unit". The measure
    // stops there, so the counts above are then partial.
    std::optional<std::string> problem;
};

// With `art`, the weights of the package's pictures, also what the pictures of each view, of
// the title and of the end cost to draw together.
RoomMeasure measureRoom(const nlohmann::json& room, const PackageBudget& budget = kPackageBudget,
                        const ArtWeights* art = nullptr);

}  // namespace mk

#pragma once
// The room description's meaning checks, run after the reader has checked the shapes: names
// that exist, flags in range, frames inside their clips, rules that name only children of
// their own View, kinds' own instance checks.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mk {

struct RoomDescription;
class ClipKindRegistry;

std::vector<std::string> checkRoom(const RoomDescription& room, const ClipKindRegistry& kinds,
                                   const std::set<std::string>* artIds);

}  // namespace mk

#pragma once
// The neighbour table of a tile board (`genarr`): row k lists the tiles that tile k may swap
// with. A room gives the rows themselves, "line" (k - 1 and k + 1) or a grid of tile numbers
// as they lie (the tiles touching by a side or a corner).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mk::kinds {

// rows[k - 1] is row k. Empty with `error` set when the table is malformed or the relation is
// not symmetric, holds a tile in its own row or names a tile outside 1..tiles.
std::vector<std::vector<int>> neighbourRows(const nlohmann::json& table, int tiles, std::string* error = nullptr);

}  // namespace mk::kinds

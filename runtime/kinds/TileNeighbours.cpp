/*
 * Turns a JSON neighbour table into rows of 1-based tile numbers, with tile k at index k - 1. Each
 * accepted shape has its own path: "line" is computed, a grid is read into positions that are then
 * compared in pairs, and explicit rows are copied and checked. The first two give a symmetric
 * relation by construction, so only explicit rows need the symmetry pass at the end. A refusal on
 * any path returns no rows at all, never a partly filled table.
 */
#include "runtime/kinds/TileNeighbours.h"

#include <algorithm>
#include <cstdlib>

#include "platform/package/UntrustedText.h"

namespace mk::kinds {

namespace {

using json = nlohmann::json;
using Rows = std::vector<std::vector<int>>;

// The empty result is itself the failure signal, so callers may pass a null `error`. It can't be
// confused with success, because a successful table has one row per tile and at least 2 tiles.
Rows fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return {};
}

Rows fromGrid(const json& grid, int tiles, std::string* error) {
    if (!grid.is_array() || grid.empty()) return fail(error, "\"grid\" must list rows of tile numbers");
    // A first row that is not a list gives width 0, which the check inside the loop then refuses.
    size_t width = grid[0].is_array() ? grid[0].size() : 0;
    // Indexed by tile number, so entry 0 stays unused. The mark for "not seen yet" is -1 because
    // row 0 is a real position.
    std::vector<std::pair<int, int>> at(tiles + 1, {-1, -1});
    int placed = 0;
    for (size_t r = 0; r < grid.size(); ++r) {
        if (!grid[r].is_array() || grid[r].size() != width || width == 0)
            return fail(error, "\"grid\" rows must all have the same length");
        for (size_t c = 0; c < width; ++c) {
            const json& t = grid[r][c];
            if (!t.is_number_integer() || t.get<int>() < 1 || t.get<int>() > tiles)
                return fail(error, "\"grid\" holds " + describeJson(t) + ", not a tile from 1 to " + std::to_string(tiles));
            int k = t.get<int>();
            if (at[k].first >= 0) return fail(error, "\"grid\" holds tile " + std::to_string(k) + " twice");
            at[k] = {static_cast<int>(r), static_cast<int>(c)};
            ++placed;
        }
    }
    // Duplicates were refused above, so a matching count proves that no tile is missing.
    if (placed != tiles) return fail(error, "\"grid\" must hold every tile from 1 to " + std::to_string(tiles) + " once");
    Rows rows(tiles);
    // In the grid [[1,2,3],[4,5,6]], tile 1 at (0,0) gets 2, 4 and 5, while tile 3 is two columns
    // away and stays out. Counting b upwards leaves each row in ascending order.
    for (int a = 1; a <= tiles; ++a)
        for (int b = 1; b <= tiles; ++b)
            if (a != b && std::abs(at[a].first - at[b].first) <= 1 && std::abs(at[a].second - at[b].second) <= 1)
                rows[a - 1].push_back(b);
    return rows;
}

}  // namespace

Rows neighbourRows(const json& table, int tiles, std::string* error) {
    if (tiles < 2) return fail(error, "a board needs at least 2 tiles");
    Rows rows;
    // The end tiles get one neighbour each: 4 tiles give {2}, {1,3}, {2,4}, {3}.
    if (table == "line") {
        rows.resize(tiles);
        for (int k = 1; k <= tiles; ++k) {
            if (k > 1) rows[k - 1].push_back(k - 1);
            if (k < tiles) rows[k - 1].push_back(k + 1);
        }
        return rows;
    }
    if (table.is_object() && table.contains("grid")) return fromGrid(table["grid"], tiles, error);
    if (!table.is_array() || static_cast<int>(table.size()) != tiles)
        return fail(error, "\"neighbours\" must be \"line\", {\"grid\": ...} or one row per tile (" +
                               std::to_string(tiles) + " rows)");
    rows.resize(tiles);
    for (int k = 1; k <= tiles; ++k) {
        const json& row = table[k - 1];
        if (!row.is_array()) return fail(error, "neighbour row " + std::to_string(k) + " must be a list of tiles");
        for (auto& t : row) {
            if (!t.is_number_integer() || t.get<int>() < 1 || t.get<int>() > tiles)
                return fail(error, "neighbour row " + std::to_string(k) + " holds " + describeJson(t) + ", not a tile from 1 to " +
                                       std::to_string(tiles));
            if (t.get<int>() == k) return fail(error, "neighbour row " + std::to_string(k) + " holds the tile itself");
            rows[k - 1].push_back(t.get<int>());
        }
    }
    // This must wait until all rows are filled, because row a may name a tile whose row comes
    // later.
    for (int a = 1; a <= tiles; ++a)
        for (int b : rows[a - 1]) {
            auto& back = rows[b - 1];
            if (std::find(back.begin(), back.end(), a) == back.end())
                return fail(error, "neighbour rows are not symmetric: " + std::to_string(b) + " is in row " +
                                       std::to_string(a) + " but " + std::to_string(a) + " is not in row " +
                                       std::to_string(b));
        }
    return rows;
}

}  // namespace mk::kinds

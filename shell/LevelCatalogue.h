#pragma once
// The fixed per-level tables of the shell: what each of the 100 levels costs, where its
// walkthrough video lives, and which page of the level list shows its button. Everything here
// is plain data, so the level list, the level start and the in-level menu read the same
// numbers, and a tampered button name can never reach a table or a save key.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Geometry.h"
#include "shell/SaveFields.h"

namespace mk {

class LevelCatalogue {
public:
    // Tables are indexed by the level number; entry 0 stays empty.
    using PriceTable = std::array<int32_t, kLevelCount + 1>;
    using LinkTable = std::array<std::string, kLevelCount + 1>;

    // Builds `levelcoinArr` and `levelWalkArr` from the settings.
    LevelCatalogue();

    const PriceTable& levelcoinArr() const { return prices_; }
    const LinkTable& levelWalkArr() const { return walkLinks_; }

    // Price of a level in coins; 0 for a number outside 1..100.
    int32_t price(int level) const;
    // The walkthrough link of a level; empty for a number outside 1..100.
    const std::string& walkLink(int level) const;
    // What a tap on the level costs now: nothing once it is open (or when it is free), else
    // its price.
    int32_t costToStart(int level, bool unlocked) const;

    static bool isLevelNumber(int level) { return level >= 1 && level <= kLevelCount; }

    // --- the paged level list ---
    static constexpr int kLevelsPerPage = 6;  // a 3 x 2 grid
    static constexpr int kColumns = 3;
    static constexpr int kPageCount = (kLevelCount + kLevelsPerPage - 1) / kLevelsPerPage;  // 17
    static constexpr int kPromotionPage = 14;

    // The page (from 1) that holds a level's button; 0 for a number outside 1..100.
    static int pageOf(int level);
    // First and last level on a page; {0, -1} for a page outside 1..17.
    static std::pair<int, int> levelsOn(int page);
    // Where a level's button stands inside `levelsel`, by its place on the page.
    static Point buttonPosition(int level);

    // The level number a button's instance name stands for: exactly "Level" followed by a
    // decimal 1..100 without sign, spaces or leading zeros; anything else is no level.
    static std::optional<int> levelFromButtonName(std::string_view name);
    static std::string buttonName(int level) { return "Level" + std::to_string(level); }

private:
    PriceTable prices_{};
    LinkTable walkLinks_;
};

}  // namespace mk

/*
 * Holds the price and walkthrough link of each level and does the arithmetic of the paged level
 * list. The constructor fills the tables once, and the lookups check the level number before they
 * index. The static functions turn a level into its page and button position, and a button name
 * back into a level, without needing the tables.
 */
#include "shell/LevelCatalogue.h"

#include "shell/ShellSettings.h"

namespace mk {

namespace {
// Prices of levels 1 to 100, ten to a row.
constexpr std::array<int32_t, kLevelCount> kPrices = {
    0,   10,  10,  12,  14,  16,  18,  20,  22,  24,   //
    26,  28,  30,  32,  34,  36,  38,  40,  42,  44,   //
    46,  48,  50,  52,  54,  56,  58,  60,  62,  68,   //
    70,  72,  74,  76,  78,  80,  82,  84,  86,  88,   //
    90,  92,  94,  96,  98,  100, 102, 104, 106, 108,  //
    110, 250, 100, 130, 140, 200, 150, 125, 250, 230,  //
    260, 270, 250, 200, 250, 300, 350, 300, 350, 300,  //
    350, 370, 350, 300, 350, 300, 350, 300, 350, 300,  //
    350, 300, 350, 250, 100, 130, 185, 130, 140, 350,  //
    370, 350, 300, 350, 300, 350, 100, 130, 185, 130,
};

// The grid of one page, in `levelsel`'s coordinates.
constexpr double kGridLeft = 130, kGridTop = 92;
constexpr double kCellW = 190, kCellH = 148;

// walkLink returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoLink;
}  // namespace

LevelCatalogue::LevelCatalogue() {
    for (int n = 1; n <= kLevelCount; ++n) {
        prices_[static_cast<size_t>(n)] = kPrices[static_cast<size_t>(n - 1)];
        walkLinks_[static_cast<size_t>(n)] = settings::walkthroughLink(n);
    }
}

int32_t LevelCatalogue::price(int level) const {
    return isLevelNumber(level) ? prices_[static_cast<size_t>(level)] : 0;
}

const std::string& LevelCatalogue::walkLink(int level) const {
    return isLevelNumber(level) ? walkLinks_[static_cast<size_t>(level)] : kNoLink;
}

int32_t LevelCatalogue::costToStart(int level, bool unlocked) const { return unlocked ? 0 : price(level); }

int LevelCatalogue::pageOf(int level) {
    // Level 6 gives 5 / 6 + 1 = 1, level 7 gives page 2 and level 100 gives 99 / 6 + 1 = 17.
    return isLevelNumber(level) ? (level - 1) / kLevelsPerPage + 1 : 0;
}

std::pair<int, int> LevelCatalogue::levelsOn(int page) {
    // With last below first, a loop from first to last runs no steps.
    if (page < 1 || page > kPageCount) return {0, -1};
    int first = (page - 1) * kLevelsPerPage + 1;
    // The last page is cut short: page 17 starts at 97, and 97 + 5 = 102 is limited to 100.
    return {first, std::min(first + kLevelsPerPage - 1, kLevelCount)};
}

Point LevelCatalogue::buttonPosition(int level) {
    int place = isLevelNumber(level) ? (level - 1) % kLevelsPerPage : 0;
    // Level 5 has place 4, so column 1 and row 1: x = 130 + 190 = 320, y = 92 + 148 = 240.
    return {kGridLeft + (place % kColumns) * kCellW, kGridTop + (place / kColumns) * kCellH};
}

std::optional<int> LevelCatalogue::levelFromButtonName(std::string_view name) {
    constexpr std::string_view prefix = "Level";
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view digits = name.substr(prefix.size());
    // At most three digits, the first not 0: "Level1" to "Level100", nothing else.
    if (digits.empty() || digits.size() > 3 || digits.front() == '0') return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        // Three digits at most keep the value within 999, so it cannot overflow; "Level101" parses
        // but fails the range test below.
        value = value * 10 + (c - '0');
    }
    if (!isLevelNumber(value)) return std::nullopt;
    return value;
}

}  // namespace mk

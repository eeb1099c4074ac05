// The level catalogue: prices, pages of the level list, and which button names are levels.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "platform/services/Services.h"
#include "shell/LevelCatalogue.h"

using namespace mk;

// Checks the level catalogue as tables and arithmetic, with no shell started. Prices and links are
// indexed by level number, so entry 0 is an empty filler and levels run from 1 to 100. Pages,
// button places and button names are worked out from the same numbers, and numbers out of range
// give 0 or an empty text.
TEST(LevelCatalogue, PricesAddUpTo15515AndOnlyLevelOneIsFree) {
    LevelCatalogue c;
    const auto& prices = c.levelcoinArr();
    EXPECT_EQ(std::accumulate(prices.begin(), prices.end(), 0), 15515);
    EXPECT_EQ(prices[0], 0);  // the empty entry
    for (int n = 2; n <= 100; ++n) EXPECT_GT(c.price(n), 0) << "level " << n;
    EXPECT_EQ(c.price(1), 0);
}

TEST(LevelCatalogue, PricesStandInTheirRowsAndColumns) {
    LevelCatalogue c;
    struct Case { int level, price; };
    // Two swapped prices would leave the total unchanged, so single entries are checked as well.
    for (Case k : {Case{2, 10}, {10, 24}, {30, 68}, {31, 70}, {52, 250}, {53, 100}, {58, 125}, {72, 370},
                   {87, 185}, {90, 350}, {97, 100}, {100, 130}})
        EXPECT_EQ(c.price(k.level), k.price) << "level " << k.level;
    EXPECT_EQ(c.price(0), 0);
    EXPECT_EQ(c.price(101), 0);
}

TEST(LevelCatalogue, AnOpenLevelCostsNothingAndALockedOneItsPrice) {
    LevelCatalogue c;
    EXPECT_EQ(c.costToStart(52, true), 0);
    EXPECT_EQ(c.costToStart(52, false), 250);
    // Level 1 is free through its price of 0, even when it is passed as locked.
    EXPECT_EQ(c.costToStart(1, false), 0);
}

TEST(LevelCatalogue, SeventeenPagesOfSixWithThePromotionsOnPage14) {
    EXPECT_EQ(LevelCatalogue::kPageCount, 17);
    EXPECT_EQ(LevelCatalogue::kPromotionPage, 14);
    struct Case { int page, first, last; };
    // Page p holds levels 6p - 5 to 6p: page 14 runs from 79 to 84. Page 17 would end at 102 and
    // is cut off at 100.
    for (Case k : {Case{1, 1, 6}, {2, 7, 12}, {14, 79, 84}, {16, 91, 96}, {17, 97, 100}}) {
        EXPECT_EQ(LevelCatalogue::levelsOn(k.page), std::make_pair(k.first, k.last)) << "page " << k.page;
        for (int n = k.first; n <= k.last; ++n) EXPECT_EQ(LevelCatalogue::pageOf(n), k.page);
    }
    EXPECT_EQ(LevelCatalogue::levelsOn(0).first, 0);
    EXPECT_EQ(LevelCatalogue::levelsOn(18).first, 0);
    EXPECT_EQ(LevelCatalogue::pageOf(0), 0);
    EXPECT_EQ(LevelCatalogue::pageOf(101), 0);
}

TEST(LevelCatalogue, ButtonsOfAPageFillAThreeByTwoGrid) {
    std::set<std::pair<double, double>> places;
    for (int n = 79; n <= 84; ++n) {
        Point p = LevelCatalogue::buttonPosition(n);
        places.insert({p.x, p.y});
        // 78 levels fill the 13 pages before, so 79 to 84 fall in the columns of 1 to 6.
        EXPECT_EQ(p.x, LevelCatalogue::buttonPosition(n - 78).x);  // same place as on page 1
    }
    EXPECT_EQ(places.size(), 6u);
    // Levels 1 and 3 share a row and 4 starts the next one down, which gives three across and two
    // down.
    EXPECT_EQ(LevelCatalogue::buttonPosition(1).y, LevelCatalogue::buttonPosition(3).y);
    EXPECT_LT(LevelCatalogue::buttonPosition(3).y, LevelCatalogue::buttonPosition(4).y);
}

TEST(LevelCatalogue, OnlyLevelFollowedByAPlainDecimalFrom1To100IsALevel) {
    struct Case { const char* name; int level; };  // 0: no level
    // 4294967297 is 2^32 + 1: cut to 32 bits it would read as level 1. Level012 is refused too, so
    // a level has one spelling only.
    for (Case k : {Case{"Level1", 1}, {"Level12", 12}, {"Level99", 99}, {"Level100", 100},
                   {"Level0", 0}, {"Level101", 0}, {"Level012", 0}, {"Level", 0}, {"Level-3", 0},
                   {"Level+3", 0}, {"Level 3", 0}, {"Level3 ", 0}, {"Level3x", 0}, {"Level1000", 0},
                   {"level3", 0}, {"Levex3", 0}, {"Level4294967297", 0}, {"", 0}, {"Lev", 0}}) {
        auto got = LevelCatalogue::levelFromButtonName(k.name);
        EXPECT_EQ(got.value_or(0), k.level) << '"' << k.name << '"';
    }
}

TEST(LevelCatalogue, EveryLevelHasItsOwnWebWalkthroughLink) {
    LevelCatalogue c;
    std::set<std::string> links;
    for (int n = 1; n <= 100; ++n) {
        EXPECT_TRUE(LinkOpener::isWebLink(c.walkLink(n))) << n;
        links.insert(c.walkLink(n));
    }
    // A set drops duplicates, so 100 entries mean that no two levels share a link.
    EXPECT_EQ(links.size(), 100u);
    EXPECT_TRUE(c.levelWalkArr()[0].empty());
    EXPECT_TRUE(c.walkLink(101).empty());
}

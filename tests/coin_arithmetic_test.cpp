/*
 * Tables of inputs and expected results pin the coin sums: credits stay within 0 and kMax, a debit
 * yields no value when the balance is short, and label text reads as a number or 0.
 */
#include "shell/CoinArithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace mk::coins {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(CoinArithmetic, CreditsAddAndStopAtTheLargestBalance) {
    struct Case {
        int32_t balance;
        // Wider than the balance, so a row can hold the 64-bit extremes; kMax plus the largest of
        // them would overflow even a plain 64-bit sum.
        int64_t amount;
        int32_t expected;
    };
    const Case cases[] = {
        {100, 25, 125},
        {0, 100, 100},
        {kMax - 10, 25, kMax},
        {kMax, 1, kMax},
        {kMax, std::numeric_limits<int64_t>::max(), kMax},
        {10, -20, 0},
        {10, std::numeric_limits<int64_t>::min(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(creditCoins(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
    EXPECT_EQ(creditCoins(5), 5);
}

TEST(CoinArithmetic, APriceIsPaidOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int32_t balance, price;
        std::optional<int32_t> expected;
    };
    // 30 leaving 5 ties kWalkthroughPrice to 25, so 24 is one coin short.
    const Case cases[] = {
        {10, 10, 0},          // exactly enough leaves 0 coins
        {9, 10, std::nullopt},  // short: nothing is charged
        {0, 0, 0},            // an open level starts with a balance of 0
        {100, 0, 100},
        {0, kMax, std::nullopt},
        {kMax, kMax, 0},
        {30, kWalkthroughPrice, 5},
        {24, kWalkthroughPrice, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(debitCoins(c.balance, c.price), c.expected) << c.balance << " - " << c.price;
    // Unlike debitCoins, a shortfall comes back here as a negative number.
    EXPECT_EQ(balanceAfterPrice(0, kMax), -int64_t{kMax});
    EXPECT_EQ(balanceAfterPrice(9, 10), -1);
}

TEST(CoinArithmetic, LabelsReadAsWholeNumbersAndPlayReadsZero) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Outer spaces and a sign are accepted, but "12a" gives 0, not its leading 12; numbers out of
    // range stop at kMax or kMin.
    const Case cases[] = {
        {"Play", 0}, {"", 0},         {"12", 12},          {" 12 ", 12},        {"+7", 7},
        {"-3", -3},  {"12a", 0},      {"1.5", 0},          {"-", 0},            {"0", 0},
        {"99999999999", kMax}, {"-99999999999", kMin}, {"2147483647", kMax}, {"-2147483648", kMin},
    };
    for (const Case& c : cases) EXPECT_EQ(readWholeNumber(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace mk::coins

/*
 * Does coin sums in 64 bits and narrows to 32 only after a clamp, so no intermediate result can
 * wrap.
 */
#include "shell/CoinArithmetic.h"

#include <algorithm>
#include <limits>

namespace mk::coins {

namespace {
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
}  // namespace

int32_t creditCoins(int32_t balance, int64_t amount) {
    // Both terms fit 64 bits with room to spare once the amount is clamped to 32-bit range.
    int64_t sum = int64_t{balance} + std::clamp(amount, kMin, kMax);
    // The lower bound also covers negative amounts: a balance of 10 with an amount of -30 ends at
    // 0.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, kMax));
}

int64_t balanceAfterPrice(int32_t balance, int32_t price) { return int64_t{balance} - int64_t{price}; }

std::optional<int32_t> debitCoins(int32_t balance, int32_t price) {
    int64_t left = balanceAfterPrice(balance, price);
    // A price equal to the balance is accepted and leaves 0.
    if (left < 0) return std::nullopt;
    return static_cast<int32_t>(std::min(left, kMax));
}

int32_t readWholeNumber(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return 0;
    int64_t value = 0;
    for (char c : text) {
        // One stray character makes the whole text read 0, so "12a" is not 12.
        if (c < '0' || c > '9') return 0;
        // Capping at each digit keeps long input from overflowing. The cap is one above the
        // largest positive value so that "-2147483648" still reads exactly.
        value = std::min<int64_t>(value * 10 + (c - '0'), kMax + 1);
    }
    if (negative) value = -value;
    return static_cast<int32_t>(std::clamp(value, kMin, kMax));
}

}  // namespace mk::coins

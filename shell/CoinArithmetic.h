#pragma once
// The arithmetic of the coin balance. The balance is a 32-bit count that never goes below 0:
// spending compares first, and credits stop at the largest 32-bit value instead of wrapping
// round to a negative balance.
#include <cstdint>
#include <optional>
#include <string_view>

namespace mk::coins {

constexpr int32_t kStartBalance = 100;
constexpr int32_t kWalkthroughPrice = 25;
constexpr int32_t kLevelCompletedReward = 25;
constexpr int32_t kRewardedAdvertReward = 25;

// The balance after a credit (`earncoin_Fun`), saturated to 0 .. INT32_MAX.
int32_t creditCoins(int32_t balance, int64_t amount = 0);

// The balance left after paying `price` (`coin_avint`); below 0 means the player is short.
int64_t balanceAfterPrice(int32_t balance, int32_t price);

// The balance after paying `price`, or nullopt when the balance is short and nothing is charged.
std::optional<int32_t> debitCoins(int32_t balance, int32_t price);

// A counter's or price label's text as a whole number; text that is no number ("Play") reads 0.
// Accepts optional surrounding spaces and a sign; clamps to the 32-bit range.
int32_t readWholeNumber(std::string_view text);

}  // namespace mk::coins

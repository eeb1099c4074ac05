#pragma once
// The daily gift: the rule that says when it may be opened, the draw of its reward, the gift
// box overlay `gift_boxmc` and its seven reward clips.
//
// The gift may be opened once every 24 hours counted from the last opening (not by calendar
// day), comparing full-width millisecond times; a clock set back keeps it closed until it
// passes the last opening by 24 hours. The opening's time is saved before the coins are
// credited, in one write with the drawn amount as owed; a reward clip credits it at its frame 24.
#include <array>
#include <cstdint>

#include "platform/display/Symbol.h"
#include "shell/ShellRoot.h"

namespace mk::gift {

constexpr double kGiftIntervalMs = 86400000.0;

// `mc_giftbox_anim` has T = 10 frames: frame 1 the closed box, frames 2 to 10 an opened box
// holding one reward clip. The draw below reaches frames 2 to 8 only, so those hold the seven
// amounts; frames 9 and 10 (never drawn) hold the smallest amount again, so a box moved there
// by any other means still pays the least.
constexpr int kBoxFrames = 10;
constexpr std::array<int32_t, kBoxFrames + 1> kAmountOnFrame = {0, 0, 30, 40, 50, 60, 70, 80, 100, 30, 30};
constexpr int kRewardCreditFrame = 24;
constexpr int kRewardRestFrame = 33;

// Whether the gift may be opened at `nowMs`, last opened at `lastMs` (0 = never).
bool giftAvailable(double lastMs, double nowMs);

// The box frame a draw `r` in [0, 1) opens on a box of `frames` frames:
// f = floor(r * frames - 1), raised to 2 when 1 or less. A value outside [0, 1) is kept to
// the box's frames.
int drawFrame(double r, int frames);

// The reward clip of `amount` coins: rests on frame 1, credits at frame 24, rests on frame 33.
SymbolPtr giftRewardClip(int32_t amount);

// `gift_boxmc`: `mc_giftbox_anim` and `close_btnmc`, armed each time the box is created.
SymbolPtr giftBoxSymbol();

// The click of `mc_giftbox_anim`: save the time, draw, show the reward, refresh the store's
// gift button, and disarm the box until it is created again.
void mc_giftbox_animfun(ShellRoot& shell);

// `restatuscheckMcfun` on the store's page clip `menu_buymc`: sets `difftimeearn` and turns
// `day_earn` to frame 1 (available) or 2.
void restatuscheckMcfun(ShellRoot& shell, Clip& menu_buymc);

}  // namespace mk::gift

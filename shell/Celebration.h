#pragma once
// The level-complete celebration `confg_anim`: 72 frames of stars, confetti and a "+25" coin
// burst over a banner. It rests on frame 1 until the host plays it; the host's two moments,
// the credit and the end, are bound as frame scripts so they follow the animation's own clock.
#include <functional>

#include "platform/display/Symbol.h"

namespace mk::celebration {

constexpr int kFrames = 72;
constexpr int kCreditFrame = 7;

// `onCredit` runs when frame 7 is entered, `onEnd` when frame 72 is (with the clip).
SymbolPtr confgAnim(std::function<void()> onCredit, std::function<void(Clip&)> onEnd);

}  // namespace mk::celebration

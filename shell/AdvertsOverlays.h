#pragma once
// The busy overlays of the adverts: `mcadload` while an interstitial loads, `LoaderAnim` while
// a rewarded advert loads. Each dims the level list (and takes the taps meant for it) under a
// small panel with a ring of dots that turns, so a wait for the advert service reads as a wait
// and not as a frozen game. Layout only: the adverts show and hide them.
#include "platform/display/Symbol.h"
#include "shell/ShellRoot.h"

namespace mk::advertsoverlays {

// Frames of one turn of the ring, played in a loop at the timeline rate while the overlay shows.
constexpr int kSpinnerFrames = 24;
constexpr int kSpinnerDots = 8;

SymbolPtr spinner();
SymbolPtr mcadload();
SymbolPtr LoaderAnim();
void addOverlays(ShellOverlays& overlays);

// Shows or hides a busy overlay; its ring turns only while it shows, so a hidden overlay never
// keeps the screen changing.
void showBusy(Clip& overlay, bool shown);

}  // namespace mk::advertsoverlays

#pragma once
// The symbols of the shell's screens: what stands where on "main_load", "Home_Page" and
// "level_Page", with the art each piece draws. Layout only: behaviour is attached by the shell
// root's frame scripts and by the few inits here that must run on creation (the start-up
// animation's last frame, the display-mode clip, the promotion page of the level list).
#include "platform/display/Symbol.h"

namespace mk {

class ShellRoot;
struct ShellOverlays;

namespace shelllayout {

constexpr double kLevelselX = 0, kLevelselY = 0;

// The start-up animation: plays from frame 1 on creation; its frame 100 moves `shell` to
// "Home_Page".
SymbolPtr splashClip(ShellRoot& shell);
// A clip that sets the display's stretch mode again each time it is created.
SymbolPtr scaleModeClip(ShellRoot& shell);
// A level button `Level`N: `num_txt`, `coin_mc` with `txt`, `lock_mc` (1 closed, 2 open).
SymbolPtr levelButton();
// The paged list: one frame per page, the level buttons on their pages, the promotion
// buttons on page 14 (armed by that page's script).
SymbolPtr levelsel(ShellRoot& shell);
// A coin counter: the coin, and a text field `txt` showing the balance.
SymbolPtr coinCounter(const char* name);

// Placeholders for the overlays another part has not handed in yet.
SymbolPtr placeholderOverlay(const char* name, int frames);

// The root clip's symbol: the three labelled screens and everything that stands on them.
SymbolPtr shellRoot(ShellRoot& shell, const ShellOverlays& overlays);

}  // namespace shelllayout
}  // namespace mk

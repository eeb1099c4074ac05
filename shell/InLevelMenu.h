#pragma once
// The in-level menu `sett_menu` and the paid walkthroughs.
//
// Closed (frame 1) the menu is one button over the room; open (frame 2) it offers close, home,
// level list, mute, earn coins and walkthrough. The walkthrough panel `walkmc_recoin` is built
// anew, hidden, each time the menu opens, and picks its page from the balance at that moment:
// pay 25 coins (25 or more) or go to the store (fewer). A paid walkthrough opens at once
// afterwards, free, also after a restart.
#include "platform/display/Symbol.h"
#include "shell/ShellRoot.h"

namespace mk::menu {

constexpr int kClosed = 1, kOpen = 2;

// `sett_menu`, both frames, armed by its frame scripts.
SymbolPtr settMenuSymbol();

// Pays for (once) and opens the walkthrough of level `CrtLevelNum`. Nothing is charged and
// nothing opens when the level number or its link is not usable, or the balance is short.
void Walk_URLNUM_Fun(ShellRoot& shell);

}  // namespace mk::menu

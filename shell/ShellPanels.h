#pragma once
// The in-level menu, the store with the daily gift, the exit dialog, and the music and
// lifecycle handling, handed to the shell root in two steps: their overlay symbols before it is
// built, their hooks once it exists.
#include "shell/ShellRoot.h"

namespace mk::panels {

void addOverlays(ShellOverlays& overlays);
void installHooks(ShellRoot& shell);

}  // namespace mk::panels

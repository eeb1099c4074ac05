/*
 * Fills the overlay slots from the panels' symbols and later installs hooks. Slots must be filled
 * before ShellRoot is constructed, since its constructor builds the screens from them; game1 is
 * not set directly here.
 */
#include "shell/ShellPanels.h"

#include "shell/AdvertsOverlays.h"
#include "shell/DailyGift.h"
#include "shell/ExitDialog.h"
#include "shell/InLevelMenu.h"
#include "shell/ShellMusic.h"
#include "shell/Store.h"

namespace mk::panels {

void addOverlays(ShellOverlays& o) {
    o.sett_menu = menu::settMenuSymbol();
    o.store_mc = store::storeSymbol();
    o.gift_boxmc = gift::giftBoxSymbol();
    o.Exit_mc = exitdialog::exitDialogSymbol();
    advertsoverlays::addOverlays(o);
}

void installHooks(ShellRoot& shell) {
    music::install(shell);
    exitdialog::install(shell);
    store::install(shell);
}

}  // namespace mk::panels

#pragma once
// The Back key (Android only) and the exit dialog `Exit_mc` on "Home_Page" and "level_Page".
//
// The shell takes the Back key only once the level list has been entered: before that the key
// keeps the system's own action. From then on Back always unlocks input and asks whether to
// leave, on either screen, whatever was running (a download, the celebration).
#include "platform/services/Services.h"
#include "platform/display/Symbol.h"
#include "shell/ShellRoot.h"

namespace mk::exitdialog {

// Binds the Back key to `handleKeys1`; binding again changes nothing.
void ListenersForBackKey(ShellRoot& shell);
// The Back key: the system's default action is suppressed, input unlocked, `Exit_mc` shown.
void handleKeys1(ShellRoot& shell, BackKeyEvent& event);

// The click of `btn1` (leave), `btn2` (stay) and `cls_btn` (close). Leaving from "level_Page"
// first unbinds the level loader, so no level is attached afterwards, and removes the hosted
// level; then the app ends.
void exitfunapplication(ShellRoot& shell, Clip& button);

// `Exit_mc`: the question, `btn1`, `btn2` and `cls_btn`, armed when the dialog is created.
SymbolPtr exitDialogSymbol();

// Fills the Back-key hook.
void install(ShellRoot& shell);

}  // namespace mk::exitdialog

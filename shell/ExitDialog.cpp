/*
 * Routes the Back key to a confirmation dialog and carries out the answer. Installing only fills a
 * shell hook; the key handler is bound when that hook is called, and a Back press then shows the
 * dialog. The dialog's buttons share one click function, which tells them apart by instance name
 * and either hides the dialog or cleans up and quits.
 */
#include "shell/ExitDialog.h"

#include "platform/display/Engine.h"
#include "shell/PanelParts.h"

namespace mk::exitdialog {

using namespace panel;

void ListenersForBackKey(ShellRoot& shell) {
    ShellRoot* s = &shell;
    // The handler holds a plain pointer, so the shell has to outlive the binding.
    Engine::current().lifecycle().onBackKey = [s](BackKeyEvent& e) { handleKeys1(*s, e); };
}

void handleKeys1(ShellRoot& shell, BackKeyEvent& event) {
    event.preventDefault();
    shell.enabletrue();
    if (Clip* dialog = shell.overlay("Exit_mc")) dialog->visible = true;
}

void exitfunapplication(ShellRoot& shell, Clip& button) {
    Clip* dialog = shell.overlay("Exit_mc");
    // The test is for btn1 alone, so btn2, cls_btn and a button armed here later would all mean
    // stay.
    if (button.name() != "btn1") {
        if (dialog) dialog->visible = false;
        return;
    }
    if (shell.screen() == ShellRoot::kLevelPage) {
        shell.removeeventLevelurlLoader_fun();
        shell.removeSwfHomebtn();
    }
    if (dialog) dialog->visible = false;
    Engine::current().lifecycle().quit();
}

SymbolPtr exitDialogSymbol() {
    auto s = makeSymbol("Exit_mc");
    FrameDef& f = s->frames[0];
    f.art.push_back(art("dim"));
    f.art.push_back(art("exit_panel", 200, 110));
    f.children.push_back(place("exit_title", label("exit_title", "Leave Murkhold?", 32, 400, 50, kGold), 200, 116));
    f.children.push_back(
        place("exit_sub", label("exit_sub", "The doors will wait for you.", 19, 400, 30), 200, 200));
    f.children.push_back(place("btn1", button("btn1", "btn_yes", 150, 58, "Yes"), 230, 270));
    f.children.push_back(place("btn2", button("btn2", "btn_no", 150, 58, "No"), 420, 270));
    f.children.push_back(place("cls_btn", button("cls_btn", "btn_x", 48, 48), 566, 96));
    s->init = [](Clip& dialog) {
        for (const char* name : {"btn1", "btn2", "cls_btn"})
            arm(dialog.child(name), [](Clip& b) {
                if (ShellRoot* shell = ShellRoot::of(b)) exitfunapplication(*shell, b);
            });
    };
    return s;
}

void install(ShellRoot& shell) {
    ShellRoot* s = &shell;
    shell.hooks().listenersForBackKey = [s] { ListenersForBackKey(*s); };
}

}  // namespace mk::exitdialog

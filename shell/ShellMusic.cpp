/*
 * Starts or stops the music from two flags, the mute setting and whether a room is shown.
 * Deactivating changes neither, so activation can decide afresh from them.
 */
#include "shell/ShellMusic.h"

#include "platform/display/Engine.h"

namespace mk::music {

void soundMUte_Bgsound(ShellRoot& shell) {
    if (shell.shareobjmain) shell.shareobjmain->keepAndSave({"soundmute"});
    if (shell.kept.soundmute)
        shell.stopMusicAndSounds();
    else if (shell.Levelenterplaybtn)
        shell.startMusicLoop();
}

void onActivateeve(ShellRoot& shell) {
    shell.MainGame_Pausevar = false;
    if (!shell.kept.soundmute && shell.Levelenterplaybtn) shell.startMusicLoop();
}

void onDeActivateeve(ShellRoot& shell) {
    shell.MainGame_Pausevar = true;
    if (Audio* audio = services().audio) audio->stopAll();
}

void install(ShellRoot& shell) {
    // The hooks keep this address; they belong to the same shell, so it must stay in place.
    ShellRoot* s = &shell;
    shell.hooks().onActivate = [s] { onActivateeve(*s); };
    shell.hooks().onDeactivate = [s] { onDeActivateeve(*s); };
}

}  // namespace mk::music

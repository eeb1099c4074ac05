#pragma once
// The music loop, the mute setting and the app's activate / deactivate handling.
//
// The music plays only while a level's room is shown, sound is on and the app is in the
// foreground. It starts in exactly three places (the room shown, by the level host; the app
// activated; the music
// unmuted), each through ShellRoot::startMusicLoop, which stops a loop already playing, so a
// second start never layers a second loop. Mute governs the music alone: the rooms play their
// click and pick-up sounds without asking, so those stay audible while the music is muted.
#include "shell/ShellRoot.h"

namespace mk::music {

// Applies `soundmute` (already set by the caller): saves it, then stops the loop and every
// sound when muted, or starts the loop when unmuted and a room is shown.
void soundMUte_Bgsound(ShellRoot& shell);

// The app came back to the foreground: the music starts again, from its beginning, when sound
// is on and a room is shown (also during the celebration, until the level is removed).
void onActivateeve(ShellRoot& shell);

// The app went to the background: everything that plays stops.
void onDeActivateeve(ShellRoot& shell);

// Fills the shell's lifecycle hooks with the handlers above.
void install(ShellRoot& shell);

}  // namespace mk::music

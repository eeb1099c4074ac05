/*
 * Starts the looping music on the one channel the shell holds, and silences it with all other
 * audio.
 */
#include <cstdint>
#include <limits>

#include "platform/display/Engine.h"
#include "shell/ShellRoot.h"

namespace mk {

void ShellRoot::startMusicLoop() {
    Audio* audio = services().audio;
    if (!audio || !Levelbgsound) return;
    // Stopped before the handle is overwritten, or two loops could overlap.
    if (BgSoundChanel) BgSoundChanel->stop();
    BgSoundChanel = audio->play(*Levelbgsound, std::numeric_limits<int32_t>::max());
}

void ShellRoot::stopMusicAndSounds() {
    if (BgSoundChanel) BgSoundChanel->stop();
    if (Audio* audio = services().audio) audio->stopAll();
}

}  // namespace mk

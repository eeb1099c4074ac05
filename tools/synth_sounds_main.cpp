// synth_sounds OUTDIR: writes the game's sounds (snd1.wav, snd2.wav, bgsound.wav) into OUTDIR.
#include <cstdio>

#include "tools/SoundSynth.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: synth_sounds OUTDIR\n");
        return 2;
    }
    if (auto error = mk::tools::writeGameSounds(argv[1])) {
        std::fprintf(stderr, "synth_sounds: %s\n", error->c_str());
        return 1;
    }
    return 0;
}

#pragma once
// The game's sounds. Both audio backends answer exactly these names, each from a WAV file of
// the same name in the sounds folder.
#include <array>
#include <string_view>

namespace mk {

inline constexpr std::array<std::string_view, 3> kSoundNames{"snd1", "snd2", "bgsound"};

inline bool isSoundName(std::string_view name) {
    for (std::string_view known : kSoundNames)
        if (known == name) return true;
    return false;
}

}  // namespace mk

// libFuzzer target: the save file's AMF 3 decoder on arbitrary bytes. Whatever it accepts is
// written back as the game would write it, and that file must decode again: a save read at
// start has to be readable at the next start.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/save/Amf3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mk::amf3::DecodeResult read = mk::amf3::decode(std::span<const uint8_t>(data, size));
    if (!read) return 0;
    std::vector<uint8_t> written = mk::amf3::encode(*read.value);
    if (!mk::amf3::decode(written)) __builtin_trap();
    return 0;
}

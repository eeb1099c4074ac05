// libFuzzer target: the save file's AMF 3 decoder on arbitrary bytes, and the encoder on
// whatever the decoder accepts (the game writes back every record it reads).
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Amf3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mk::amf3::DecodeResult result = mk::amf3::decode(std::span<const uint8_t>(data, size));
    if (result) mk::amf3::encode(*result.value);
    return 0;
}

// libFuzzer target: a room.json as the checker and packer read it, every problem listed.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "runtime/RoomDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json room = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (room.is_discarded()) return 0;
    mk::roomDescriptionProblems(room, "room.json");
    return 0;
}

// libFuzzer target: a room.json as the packer and the checker read it: the package budget's
// shape check on the bytes, the JSON parse, then the room description reader listing every
// problem.
#include <cstddef>
#include <cstdint>
#include <span>

#include <nlohmann/json.hpp>

#include "platform/package/PackageBudget.h"
#include "runtime/RoomDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (mk::jsonShapeProblem(std::span<const uint8_t>(data, size))) return 0;
    nlohmann::json room = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (room.is_discarded()) return 0;
    mk::roomDescriptionProblems(room, "room.json");
    return 0;
}

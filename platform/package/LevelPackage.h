#pragma once
// The level package: one file (".mkl") holding one room, i.e. the room description the
// runtime interprets and the SVG art it draws, as a single JSON document:
//
//   {"format": "murkhold-level", "version": 1,
//    "room": { ...room description... },
//    "art":  { "<id>": "<svg text>", ... }}
//
// A package is data, never code. Parsing never throws; it names what is wrong instead, since
// a package may come from a server and a bad one must end in a quiet failed download.
// The room description's own rules belong to the runtime, which passes them in as a validator.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/package/PackageBudget.h"

namespace mk {

struct LevelPackage {
    nlohmann::json room = nlohmann::json::object();
    std::map<std::string, std::string> art;  // art id -> SVG text
    // What each picture costs to draw, as the parse measured it; a package made otherwise may
    // leave it empty (artWeightsOf measures what is missing).
    ArtWeights artWeights;
};

// Every picture's weight: the measured one where the package holds it, else measured now.
ArtWeights artWeightsOf(const LevelPackage& package);

// Checks a room description; returns what is wrong, or nullopt when the room is acceptable.
using RoomValidator = std::function<std::optional<std::string>(const nlohmann::json& room)>;

// Either a package or the reason there is none.
struct ParsedPackage {
    std::optional<LevelPackage> package;
    std::string error;  // set exactly when `package` is empty
    bool ok() const { return package.has_value(); }
};

// Parses package bytes. With no validator any JSON object is accepted as the room.
ParsedPackage parseLevelPackage(std::span<const uint8_t> bytes, const RoomValidator& validate = {});
ParsedPackage parseLevelPackage(const std::string& text, const RoomValidator& validate = {});

// The package as file bytes (compact JSON, keys sorted, so packing is reproducible).
std::string serializeLevelPackage(const LevelPackage& package);

// "level" + N + ".mkl": the file name of level N, both in Asset/ and on the level server.
std::string levelPackageFileName(int level);

}  // namespace mk

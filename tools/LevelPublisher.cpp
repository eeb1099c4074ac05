/*
 * Turns packed rooms into numbered level files, signed when a secret key is given. Settings that
 * make the whole run pointless end it at once with an error; after that, trouble with one room or
 * level is recorded and the loop moves on. Rooms repeat across the range, so their checked bytes
 * are kept in a map and copied out under each level number.
 */
#include "tools/LevelPublisher.h"

#include <map>

#include "platform/package/PackageSignature.h"
#include "platform/package/Version.h"
#include "tools/FileBytes.h"

namespace mk::tools {

namespace fs = std::filesystem;

std::vector<std::string> defaultRoomOrder() {
    return {"game1", "game2", "game4", "game5", "game6", "game7", "game8", "game9", "game10"};
}

// With the default nine rooms, level 9 takes index 8 (game10), level 10 wraps to index 0 (game1)
// and level 11 takes index 1 (game2). The guard keeps the modulo from dividing by zero and level -
// 1 from going negative.
std::string roomForLevel(const std::vector<std::string>& order, int level) {
    if (order.empty() || level < 1) return {};
    return order[static_cast<size_t>(level - 1) % order.size()];
}

PublishReport publishLevels(const PublishOptions& options) {
    PublishReport report;
    if (options.roomOrder.empty()) {
        report.errors.push_back("the room order is empty");
        return report;
    }
    if (options.firstLevel < 1 || options.lastLevel < options.firstLevel) {
        report.errors.push_back("the level range " + std::to_string(options.firstLevel) + " to " +
                                std::to_string(options.lastLevel) + " is empty");
        return report;
    }
    if (options.secretKeyHex && !publicKeyOf(*options.secretKeyHex)) {
        report.errors.push_back("the secret key is not 128 hex digits");
        return report;
    }
    std::error_code ec;
    fs::create_directories(options.outputDir, ec);
    // The folder's presence decides, not the result of creating it, so one that already exists is
    // accepted.
    if (!fs::is_directory(options.outputDir, ec)) {
        report.errors.push_back(options.outputDir.string() + ": cannot be created");
        return report;
    }

    // Each room is read and checked once; a bad or missing room is reported once, not per level.
    std::map<std::string, std::optional<std::string>> rooms;
    // Returning a reference is sound because std::map leaves its elements in place when others are
    // inserted.
    auto packageOf = [&](const std::string& room) -> const std::optional<std::string>& {
        auto found = rooms.find(room);
        if (found != rooms.end()) return found->second;
        // The empty slot goes in before any check, so each early return leaves nullopt behind and
        // later levels of that room find it without repeating the message.
        auto& slot = rooms[room];
        const fs::path file = options.packedRoomsDir / (room + kPackageExtension);
        if (!fs::exists(file, ec)) {
            // Only a warning, so the report still counts as ok; a room that is present but
            // unreadable or invalid is an error.
            report.warnings.push_back(file.string() + ": missing, its levels are skipped");
            return slot;
        }
        std::string error;
        auto bytes = readFileBytes(file, &error);
        if (!bytes) {
            report.errors.push_back(error);
            return slot;
        }
        ParsedPackage parsed = parseLevelPackage(*bytes, options.validateRoom);
        if (!parsed.ok()) {
            report.errors.push_back(file.string() + ": " + parsed.error);
            return slot;
        }
        slot = std::move(*bytes);
        return slot;
    };

    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        const auto& bytes = packageOf(roomForLevel(options.roomOrder, level));
        if (!bytes) continue;
        const fs::path packageFile = options.outputDir / levelPackageFileName(level);
        if (auto error = writeFileBytes(packageFile, *bytes)) {
            report.errors.push_back(*error);
            continue;
        }
        fs::path sigFile = packageFile;
        sigFile += ".sig";
        if (options.secretKeyHex) {
            auto raw = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
            // The signature is bound to the level number, so it cannot be kept with the room:
            // levels 11 and 20 both carry game2 in the default order, yet each is signed
            // separately.
            auto signature = signPackage(*options.secretKeyHex, level, raw);
            if (auto error = writeFileBytes(sigFile, *signature + "\n")) {
                report.errors.push_back(*error);
                continue;
            }
        } else {
            // A stale signature beside an unsigned package would make the game reject it.
            fs::remove(sigFile, ec);
        }
        // Reached only when the package and, if a key is given, its signature have both been
        // written.
        report.levelsWritten.push_back(level);
    }
    return report;
}

}  // namespace mk::tools

/*
 * Turns a room folder into the bytes of one package, stopping at the first stage that fails. The
 * room text is measured, shape-checked and parsed, then the pictures are weighed one by one and
 * together, then the caller's room check runs with those weights. The finished bytes are parsed
 * again before they are handed out. Warnings gathered before a failure stay in the result.
 */
#include "tools/RoomPacker.h"

#include <algorithm>
#include <set>

#include "platform/art/ArtLibrary.h"
#include "platform/package/PackageBudget.h"
#include "tools/FileBytes.h"

namespace mk::tools {

namespace fs = std::filesystem;

PackResult packRoomFolder(const fs::path& roomDir, const RoomProblems& roomProblems) {
    PackResult result;
    const fs::path roomFile = roomDir / "room.json";
    std::string error;
    // The size is tested on disk first, so an oversized room.json is refused without being loaded.
    if (auto problem = fileOverBudget(roomFile)) {
        result.error = *problem;
        return result;
    }
    auto roomText = readFileBytes(roomFile, &error);
    if (!roomText) {
        result.error = error;
        return result;
    }
    // The package's budget holds for its parts too, checked before the room is parsed.
    if (auto problem = jsonShapeProblem(bytesOf(*roomText))) {
        result.error = roomFile.string() + ": " + *problem;
        return result;
    }
    // With exceptions off, a syntax error comes back as a discarded value, which the next test
    // turns into an ordinary error.
    nlohmann::json room = nlohmann::json::parse(*roomText, nullptr, /*allow_exceptions=*/false);
    if (room.is_discarded()) {
        result.error = roomFile.string() + ": not valid JSON";
        return result;
    }
    if (!room.is_object()) {
        result.error = roomFile.string() + ": the room must be a JSON object, not " + room.type_name();
        return result;
    }

    LevelPackage package;
    package.room = std::move(room);

    const fs::path artDir = roomDir / "art";
    std::error_code ec;
    if (fs::is_directory(artDir, ec)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(artDir, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());  // reproducible order of warnings
        for (const fs::path& file : files) {
            // The match is exact, so "door.SVG" is left out with a warning. It also keeps stems
            // unique within the folder, and the stem is the picture's id.
            if (file.extension() != ".svg") {
                result.warnings.push_back(file.string() + ": not an .svg file, left out");
                continue;
            }
            // Measured before it is read: an oversized file costs nothing to refuse.
            std::error_code sizeError;
            const uintmax_t size = fs::file_size(file, sizeError);
            // When the size cannot be had, this test is passed over and the read below gets to
            // report the file.
            if (auto problem = sizeError ? std::nullopt : artBytesProblem(file.stem().string(), size)) {
                result.error = file.string() + ": " + *problem;
                return result;
            }
            auto svg = readFileBytes(file, &error, kPackageBudget.svgBytesPerArt);
            if (!svg) {
                result.error = error;
                return result;
            }
            ArtWeight weight;
            // Besides judging the picture, this fills in `weight`, which the total below and the
            // room check both use.
            if (auto problem = artBudgetProblem(file.stem().string(), *svg, kPackageBudget, &weight)) {
                result.error = file.string() + ": " + *problem;
                return result;
            }
            if (!ArtLibrary::svgSize(*svg)) {
                result.error = file.string() + ": the picture has no viewBox and no width and height";
                return result;
            }
            package.art.emplace(file.stem().string(), std::move(*svg));
            package.artWeights.emplace(file.stem().string(), weight);
        }
    } else {
        result.warnings.push_back(artDir.string() + ": no art folder, the package has no pictures");
    }

    // The pictures together first, as the game's reader weighs them before the room.
    if (auto problem = packageArtProblem(package.artWeights)) {
        result.error = artDir.string() + ": " + *problem;
        return result;
    }

    // An empty function tests false, so the room's content goes unchecked here and its problems
    // are left to the caller.
    if (roomProblems) {
        auto problems = roomProblems(package.room, package.artWeights, roomFile.string());
        for (const auto& problem : problems) result.error += (result.error.empty() ? "" : "\n") + problem;
        if (!result.error.empty()) return result;
    }

    std::string bytes = serializeLevelPackage(package);
    // Pack only what the game would accept: read the result back through the game's own parser.
    ParsedPackage check = parseLevelPackage(bytes);
    if (!check.ok()) {
        result.error = roomFile.string() + ": " + check.error;
        return result;
    }
    // Set at the very end, so an error return leaves packageBytes empty as PackResult promises.
    result.packageBytes = std::move(bytes);
    return result;
}

}  // namespace mk::tools

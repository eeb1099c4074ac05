#include "tools/PackageChecker.h"

#include <charconv>
#include <set>

#include "platform/art/ArtLibrary.h"
#include "platform/package/PackageSignature.h"
#include "platform/package/UntrustedText.h"
#include "platform/package/VerifiedPackageFetch.h"
#include "platform/package/Version.h"
#include "tools/FileBytes.h"

namespace mk::tools {

namespace fs = std::filesystem;

std::optional<int32_t> levelFromFileName(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::string prefix = "level", suffix = kPackageExtension;
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    int32_t level = 0;
    auto [end, ec] = std::from_chars(first, last, level);
    if (ec != std::errc() || end != last || level <= 0) return std::nullopt;
    return level;
}

std::vector<std::string> checkPackageFile(const fs::path& file, const CheckOptions& options) {
    std::vector<std::string> problems;
    const std::string where = file.string() + ": ";
    std::string error;
    // An oversized file is refused by its size alone, before a byte of it is read, in the words
    // the game uses for it.
    auto bytes = readFileBytes(file, &error);
    if (!bytes) return {error};

    if (options.publicKeyHex) {
        fs::path sigFile = file;
        sigFile += ".sig";
        std::optional<int32_t> level = options.level ? options.level : levelFromFileName(file);
        // No more of it than the game reads: a longer one fails its download.
        auto signature = readFileBytes(sigFile, &error, VerifiedPackageFetch::kMaxSignatureBytes);
        if (!level) {
            problems.push_back(where + "signature: no level number given and none in the file name");
        } else if (!signature) {
            problems.push_back(error);
        } else {
            auto raw = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
            if (auto problem = verifyPackage(*options.publicKeyHex, *level, raw, *signature))
                problems.push_back(sigFile.string() + ": " + *problem);
        }
    }

    // The game's own reader, budget included, so the checker accepts exactly what the game does.
    ParsedPackage parsed = parseLevelPackage(*bytes);
    if (!parsed.ok()) {
        problems.push_back(where + parsed.error);
        return problems;
    }
    for (const auto& [id, svg] : parsed.package->art)
        if (!ArtLibrary::svgSize(svg))
            problems.push_back(where + "art " + quotedName(id) + ": the picture has no viewBox and no width and height");
    if (options.roomProblems) {
        for (auto& problem : options.roomProblems(parsed.package->room, artWeightsOf(*parsed.package), file.string()))
            problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace mk::tools

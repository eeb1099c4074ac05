/*
 * Chooses where a level package is loaded from, reads the key for checking downloads and turns
 * byte counts into a percentage. The functions keep no state, and package locations are only
 * joined as text, without looking whether anything is there.
 */
#include "shell/LevelLocations.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/package/LevelPackage.h"
#include "platform/package/PackageSignature.h"
#include "platform/services/DataRoot.h"
#include "platform/services/RegularFile.h"

namespace mk {

std::string shippedAssetDir() {
    // A variable set to empty text counts as unset.
    if (const char* env = std::getenv("MURKHOLD_ASSET_DIR"); env && *env) return env;
    return (dataRoot() / "Asset").string();
}

std::string appDataRoot() { return dataRoot().string(); }

std::string levelPackageLocation(int level, const std::string& assetDir, const std::string& serverBase) {
    if (level <= kLastShippedLevel) return assetDir + "/" + levelPackageFileName(level);
    return serverBase + "/" + levelPackageFileName(level);
}

std::string readShippedPublicKey(const std::string& dataRoot) {
    const std::filesystem::path file = std::filesystem::path(dataRoot) / "level-signing.pub";
    FileRead read = readRegularFile(file, kKeyFileBytes);
    if (!read.ok()) {
        // Without a key every download fails its check; a key that is there but refused is
        // worth a word, since nothing on the screen tells why.
        if (read.status != FileReadStatus::Missing)
            std::fprintf(stderr, "murkhold: %s; downloaded levels cannot be checked\n", fileReadProblem(file, read).c_str());
        return {};
    }
    std::string key = std::move(read.bytes);
    // The parameter is unsigned char because std::isspace is undefined for negative char values.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    key.erase(key.begin(), std::find_if_not(key.begin(), key.end(), space));
    // base() gives the position just past the last non-space character; a key of white space alone
    // is already empty here.
    key.erase(std::find_if_not(key.rbegin(), key.rend(), space).base(), key.end());
    return key;
}

int downloadPercent(uint64_t bytesLoaded, uint64_t bytesTotal) {
    if (bytesTotal == 0) return 0;
    if (bytesLoaded >= bytesTotal) return 100;
    // Halves round up: floor(loaded * 100 / total + 1/2), in whole numbers.
    long double p = (static_cast<long double>(bytesLoaded) * 200 + bytesTotal) / (2.0L * bytesTotal);
    // 1 of 200 bytes gives 400 / 400 = 1; 199 of 200 gives 100, so 100 can show before the last
    // byte.
    return std::clamp(static_cast<int>(p), 0, 100);
}

}  // namespace mk

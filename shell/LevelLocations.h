#pragma once
// Where a level's package is found and what the download overlay shows while it comes.
// Levels 1 to 10 ship with the app in its Asset folder; the rest come from the level server,
// whose base address ends with "/" so the address holds a double slash before "level".
#include <cstdint>
#include <string>

namespace mk {

constexpr int kLastShippedLevel = 10;

// The folder of the shipped packages: $MURKHOLD_ASSET_DIR, else Asset/ in the data root.
std::string shippedAssetDir();
// The folder of the app's shipped data and settings (see platform/services/DataRoot.h).
std::string appDataRoot();

// "<assetDir>/level"N".mkl" for levels up to 10, "<serverBase>/level"N".mkl" from 11.
std::string levelPackageLocation(int level, const std::string& assetDir, const std::string& serverBase);

// The publisher's public key shipped as "<data root>/level-signing.pub": its hex text with
// surrounding white space trimmed, or empty when the file is missing, unreadable, no regular
// file or longer than a key file may be (the last three said on standard error).
std::string readShippedPublicKey(const std::string& dataRoot);

// The percentage shown for a download: loaded / total rounded half up, kept within 0..100;
// 0 while the total is unknown (0).
int downloadPercent(uint64_t bytesLoaded, uint64_t bytesTotal);

}  // namespace mk

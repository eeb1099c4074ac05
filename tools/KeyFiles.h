#pragma once
// Key files of the level publisher: one line of hex each. The private key file lives outside
// the repository (the build folder for a development key); the public key's hex is what the
// app ships as its setting.
#include <filesystem>
#include <optional>
#include <string>

namespace mk::tools {

inline constexpr const char* kSecretKeyFileName = "level-signing.key";
inline constexpr const char* kPublicKeyFileName = "level-signing.pub";

struct KeyFileResult {
    std::string publicKeyHex;
    std::string error;  // empty on success
    bool created = false;
    bool ok() const { return error.empty(); }
};

// Makes a key pair in `dir` (the private key readable by its owner only). An existing pair is
// kept unless `replace`, so a build can call this every time and keep signing with one key.
KeyFileResult ensureKeyPair(const std::filesystem::path& dir, bool replace = false);

// The secret key hex of a key file, checked for shape; nullopt with `error` set otherwise.
std::optional<std::string> readSecretKeyFile(const std::filesystem::path& file, std::string* error);

}  // namespace mk::tools

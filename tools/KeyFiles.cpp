/*
 * Keeps a signing key pair on disk, with the secret file as the source of truth. The public key is
 * derived from an existing secret or comes with a newly generated one, and its file is rewritten
 * on each successful pass, so a lost or outdated public file is restored.
 */
#include "tools/KeyFiles.h"

#include "platform/package/PackageSignature.h"
#include "tools/FileBytes.h"

namespace mk::tools {

namespace fs = std::filesystem;

namespace {
// Without a line break, find_first_of gives npos and substr takes the whole text. "ab12 \r\nnote"
// gives "ab12"; an empty text gives an empty line.
std::string firstLine(const std::string& text) {
    size_t end = text.find_first_of("\r\n");
    std::string line = text.substr(0, end);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}
}  // namespace

std::optional<std::string> readSecretKeyFile(const fs::path& file, std::string* error) {
    auto text = readFileBytes(file, error, kKeyFileBytes);
    if (!text) return std::nullopt;
    std::string hex = firstLine(*text);
    // Deriving the public key doubles as the check of the hex, so callers may derive it again from
    // the returned text without testing the result.
    if (!publicKeyOf(hex)) {
        if (error) *error = file.string() + ": not a secret signing key (128 hex digits)";
        return std::nullopt;
    }
    return hex;
}

KeyFileResult ensureKeyPair(const fs::path& dir, bool replace) {
    KeyFileResult result;
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path secretFile = dir / kSecretKeyFileName, publicFile = dir / kPublicKeyFileName;
    // An existing secret file that cannot be read or parsed is reported, not replaced: a new key
    // would no longer match the public key already handed out.
    if (!replace && fs::exists(secretFile, ec)) {
        std::string error;
        auto secret = readSecretKeyFile(secretFile, &error);
        if (!secret) {
            result.error = error;
            return result;
        }
        result.publicKeyHex = *publicKeyOf(*secret);
    } else {
        auto pair = generateSigningKeyPair();
        if (!pair) {
            result.error = "the crypto library could not start";
            return result;
        }
        if (auto error = writeFileBytes(secretFile, pair->secretKeyHex + "\n")) {
            result.error = *error;
            return result;
        }
        fs::permissions(secretFile, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
        result.publicKeyHex = pair->publicKeyHex;
        result.created = true;
    }
    if (auto error = writeFileBytes(publicFile, result.publicKeyHex + "\n")) result.error = *error;
    return result;
}

}  // namespace mk::tools

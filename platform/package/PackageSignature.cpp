/*
 * Turns packages into signed messages and checks them, with keys and signatures crossing its
 * interface as hex text and libsodium working on raw bytes. Signing and verifying both build their
 * message through one helper, so the two sides agree byte for byte; a change to that layout
 * invalidates signatures made before it. Text input is trimmed, decoded and then checked for its
 * exact length before its pointer reaches libsodium, which is given no length for keys or
 * signatures. The functions that call libsodium first make sure it has started, and report failure
 * through their return value.
 */
#include "platform/package/PackageSignature.h"

#include <sodium.h>

#include <cstring>
#include <vector>

#include "platform/package/Version.h"

namespace mk {

namespace {

// sodium_init returns 0 on the first start, 1 if already started and -1 on failure, hence the test
// for >= 0. A failure is remembered too: later calls do not try again.
bool sodiumReady() {
    // sodium_init is safe to call again; the static makes it run once per process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::vector<uint8_t> signedMessage(int32_t level, int32_t formatVersion, std::span<const uint8_t> package) {
    // Any negative version means the current one. It is resolved before the bytes are laid out, so
    // a package signed with the default verifies with the current number given explicitly.
    if (formatVersion < 0) formatVersion = kPackageFormatVersion;
    // The name has 14 characters, so the prefix takes 15 bytes and an empty package still gives a
    // message of 15 + 8 = 23 bytes.
    const size_t prefixLength = std::strlen(kPackageFormatName) + 1;  // with its terminating 0
    std::vector<uint8_t> message(prefixLength + 8 + package.size());
    uint8_t* out = message.data();
    std::memcpy(out, kPackageFormatName, prefixLength);
    out += prefixLength;
    // Shifting writes the high byte first whatever the machine's byte order: level 258 becomes 00
    // 00 01 02.
    for (uint32_t word : {static_cast<uint32_t>(level), static_cast<uint32_t>(formatVersion)})
        for (int shift = 24; shift >= 0; shift -= 8) *out++ = static_cast<uint8_t>(word >> shift);
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!package.empty()) std::memcpy(out, package.data(), package.size());
    return message;
}

// Only the ends are trimmed; white space between digits stays and makes fromHex refuse the text.
std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// The pointer borrows from `raw`, so the string must outlive its use and stay unchanged meanwhile.
const uint8_t* bytesOf(const std::string& raw) { return reinterpret_cast<const uint8_t*>(raw.data()); }

}  // namespace

std::string toHex(std::span<const uint8_t> bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 15]);
    }
    return hex;
}

// Empty text decodes to an empty string, not to nullopt, so callers must check the decoded size as
// well.
std::optional<std::string> fromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string raw;
    raw.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "a7" gives 10 * 16 + 7 = 167; where char is signed it is stored as a negative value, and
        // bytesOf reads it back as 167.
        raw.push_back(static_cast<char>(hi * 16 + lo));
    }
    return raw;
}

std::optional<SigningKeyPair> generateSigningKeyPair() {
    if (!sodiumReady()) return std::nullopt;
    uint8_t pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    SigningKeyPair pair{toHex(pk), toHex(sk)};
    // Must follow toHex, which reads the key. Unlike a plain memset, this wipe is not optimised
    // away.
    sodium_memzero(sk, sizeof sk);
    return pair;
}

std::optional<std::string> publicKeyOf(const std::string& secretKeyHex) {
    if (!sodiumReady()) return std::nullopt;
    auto sk = fromHex(trimmed(secretKeyHex));
    if (!sk || sk->size() != crypto_sign_SECRETKEYBYTES) return std::nullopt;
    uint8_t pk[crypto_sign_PUBLICKEYBYTES];
    // The 64-byte secret key carries its public key, which is copied out rather than derived
    // again.
    crypto_sign_ed25519_sk_to_pk(pk, bytesOf(*sk));
    return toHex(pk);
}

std::optional<std::string> signPackage(const std::string& secretKeyHex, int32_t level,
                                       std::span<const uint8_t> package, int32_t formatVersion) {
    if (!sodiumReady()) return std::nullopt;
    auto sk = fromHex(trimmed(secretKeyHex));
    if (!sk || sk->size() != crypto_sign_SECRETKEYBYTES) return std::nullopt;
    std::vector<uint8_t> message = signedMessage(level, formatVersion, package);
    uint8_t signature[crypto_sign_BYTES];
    // The null argument skips the length output, as a detached signature always has
    // crypto_sign_BYTES bytes.
    crypto_sign_detached(signature, nullptr, message.data(), message.size(), bytesOf(*sk));
    sodium_memzero(sk->data(), sk->size());
    return toHex(signature);
}

std::optional<std::string> verifyPackage(const std::string& publicKeyHex, int32_t level,
                                         std::span<const uint8_t> package, const std::string& signatureText,
                                         int32_t formatVersion) {
    if (!sodiumReady()) return "signature: the crypto library could not start";
    auto pk = fromHex(trimmed(publicKeyHex));
    if (!pk || pk->size() != crypto_sign_PUBLICKEYBYTES)
        return "signature: the public key is not " + std::to_string(crypto_sign_PUBLICKEYBYTES * 2) +
               " hex digits";
    auto signature = fromHex(trimmed(signatureText));
    if (!signature || signature->size() != crypto_sign_BYTES)
        return "signature: the signature file is not " + std::to_string(crypto_sign_BYTES * 2) + " hex digits";
    std::vector<uint8_t> message = signedMessage(level, formatVersion, package);
    // Altered bytes, another level, another format version and a different key all end here with
    // the same message, since each simply makes the check fail.
    if (crypto_sign_verify_detached(bytesOf(*signature), message.data(), message.size(), bytesOf(*pk)) != 0)
        return "signature: does not match this package for level " + std::to_string(level);
    return std::nullopt;
}

}  // namespace mk

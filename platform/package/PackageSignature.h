#pragma once
// Signatures of level packages: Ed25519 (libsodium), detached. The publisher signs, the app
// verifies against the public key it ships as a setting; the private key never leaves the
// publisher's machine.
//
// The signed message binds the package to its place:
//   "murkhold-level" 0x00 | level number (4 bytes, big-endian) | format version (4 bytes,
//   big-endian) | package bytes
// so a valid package of one level cannot be served as another level, nor as another format.
//
// Keys and signatures travel as lower-case hex text. A signature file ("<package>.sig") holds
// the 128 hex digits of the 64-byte signature; surrounding white space (a final newline) is
// ignored, anything else makes the file malformed.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace mk {

// Most bytes a key file is read to: its one line is 64 hex digits for a public key, 128 for a
// secret one; 4 KiB leaves room for any white space an editor adds, and a file of more is no
// key file (a device or a log named by mistake), refused before it is read.
inline constexpr uint64_t kKeyFileBytes = 4096;

struct SigningKeyPair {
    std::string publicKeyHex;  // 32 bytes: what the app ships
    std::string secretKeyHex;  // 64 bytes: libsodium's secret key (seed and public key)
};

// A fresh key pair; nullopt only if libsodium cannot start.
std::optional<SigningKeyPair> generateSigningKeyPair();

// The public key that belongs to a secret key; nullopt if the secret key is malformed.
std::optional<std::string> publicKeyOf(const std::string& secretKeyHex);

// Signs a package for level `level`; returns the signature as hex, or nullopt when the secret
// key is malformed.
std::optional<std::string> signPackage(const std::string& secretKeyHex, int32_t level,
                                       std::span<const uint8_t> package,
                                       int32_t formatVersion = -1 /* current */);

// Verifies a package against the text of its signature file. Returns nullopt when the
// signature holds, else why it does not (malformed key, malformed signature, mismatch).
std::optional<std::string> verifyPackage(const std::string& publicKeyHex, int32_t level,
                                         std::span<const uint8_t> package,
                                         const std::string& signatureText,
                                         int32_t formatVersion = -1 /* current */);

// Hex helpers (lower-case out; in, upper or lower case and no separators).
std::string toHex(std::span<const uint8_t> bytes);
std::optional<std::string> fromHex(const std::string& hex);  // raw bytes as a string

}  // namespace mk

#pragma once
// Whole-file reads and writes for the level tools; errors come back as text for the message.
#include <filesystem>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/package/PackageBudget.h"

namespace mk::tools {

// The file's bytes through the one reader (platform/services/RegularFile.h), or nullopt with
// `error` set when it cannot be read, is no regular file or holds more than `maxBytes`.
std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::string* error = nullptr,
                                         uint64_t maxBytes = kPackageBudget.packageBytes);
// "file: N bytes, over the limit ..." when the file is larger than a whole package may be;
// asks only for its size, so an oversized file costs nothing to refuse.
std::optional<std::string> fileOverBudget(const std::filesystem::path& file);
// The bytes of `text` as the package readers take them.
inline std::span<const uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
// Writes through a temporary file and a rename, so a reader never sees half a package.
std::optional<std::string> writeFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace mk::tools

#pragma once
// Whole-file reads and writes for the level tools; errors come back as text for the message.
#include <filesystem>
#include <optional>
#include <string>

namespace mk::tools {

// The file's bytes, or nullopt (with `error` set) when it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::string* error = nullptr);
// Writes through a temporary file and a rename, so a reader never sees half a package.
std::optional<std::string> writeFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace mk::tools

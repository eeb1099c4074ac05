/*
 * Reads, measures and replaces whole files, reporting trouble as text instead of throwing file
 * system errors. Mind the two meanings of nullopt: from readFileBytes it is the failure, while
 * from fileOverBudget and writeFileBytes it means there is nothing to report.
 */
#include "tools/FileBytes.h"

#include <fstream>

#include "platform/package/PackageBudget.h"
#include "platform/services/RegularFile.h"

namespace mk::tools {

std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::string* error, uint64_t maxBytes) {
    FileRead read = readRegularFile(file, maxBytes);
    if (read.ok()) return std::move(read.bytes);
    if (error) *error = fileReadProblem(file, read);
    return std::nullopt;
}

std::optional<std::string> fileOverBudget(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload keeps a missing file from throwing.
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;  // the read that follows names what is wrong with the file
    if (auto problem = packageBytesProblem(size)) return file.string() + ": " + *problem;
    return std::nullopt;
}

std::optional<std::string> writeFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return temp.string() + ": cannot be created";
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out while the stream can still be tested; an error met only in the
        // destructor would go unnoticed and a short file would be renamed into place. The
        // enclosing block closes the stream before the rename.
        out.flush();
        if (!out) return temp.string() + ": cannot be written";
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) return file.string() + ": cannot be replaced (" + ec.message() + ")";
    return std::nullopt;
}

}  // namespace mk::tools

#include "tools/FileBytes.h"

#include <fstream>
#include <sstream>

#include "platform/PackageBudget.h"

namespace mk::tools {

std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file.string() + ": cannot be opened";
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) {
        if (error) *error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return std::move(out).str();
}

std::optional<std::string> fileOverBudget(const std::filesystem::path& file) {
    std::error_code ec;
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
        out.flush();
        if (!out) return temp.string() + ": cannot be written";
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) return file.string() + ": cannot be replaced (" + ec.message() + ")";
    return std::nullopt;
}

}  // namespace mk::tools

#include "tools/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/package/PackageBudget.h"

namespace mk::tools {

std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::string* error, uint64_t maxBytes) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = file.string() + ": " + why;
        return std::nullopt;
    };
    // O_NONBLOCK: a FIFO named by mistake would otherwise hold the tool until a writer came.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail("cannot be opened");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a regular file");
    }
    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return fail("cannot be read");
        }
        if (n == 0) break;
        // Read no further than the limit, however large the file is (or grows while read).
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return fail(overLimit("more bytes", maxBytes, "bytes per file"));
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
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

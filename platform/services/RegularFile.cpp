#include "platform/services/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/package/PackageBudget.h"

namespace mk {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileRead failed(FileReadStatus status, uint64_t limit, int error = 0) {
    FileRead r;
    r.status = status;
    r.limitBytes = limit;
    r.error = error;
    return r;
}

FileRead readBounded(const std::filesystem::path& file, uint64_t maxBytes, bool whole) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. It changes
    // nothing for a regular file, the only kind read. O_NOCTTY: a terminal named by mistake
    // never becomes the game's controlling terminal.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int e = errno;
        return failed(e == ENOENT || e == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Unreadable, maxBytes, e);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return failed(FileReadStatus::Unreadable, maxBytes, errno);
    if (!S_ISREG(st.st_mode)) return failed(FileReadStatus::NotRegular, maxBytes);
    FileRead r;
    r.limitBytes = maxBytes;
    r.fileBytes = static_cast<uint64_t>(std::max<off_t>(st.st_size, 0));
    if (whole && r.fileBytes > maxBytes) {
        r.status = FileReadStatus::TooLarge;
        return r;
    }
    r.bytes.reserve(static_cast<size_t>(std::min(r.fileBytes, maxBytes)));
    char chunk[1 << 16];
    // Reading whole, one byte past the limit shows a file that grew while it was read (or one,
    // like those of /proc, whose size says nothing of what it holds). The largest limit is no
    // limit, and has no byte past it.
    constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();
    const uint64_t readLimit = whole && maxBytes < kNoLimit ? maxBytes + 1 : maxBytes;
    while (r.bytes.size() < readLimit) {
        const uint64_t room = readLimit - r.bytes.size();
        const ssize_t n = ::read(fd.get(), chunk, static_cast<size_t>(std::min<uint64_t>(sizeof chunk, room)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(FileReadStatus::Unreadable, maxBytes, errno);
        if (n == 0) break;
        r.bytes.append(chunk, static_cast<size_t>(n));
    }
    if (r.bytes.size() > maxBytes) {
        r.bytes.clear();
        r.bytes.shrink_to_fit();
        r.status = FileReadStatus::TooLarge;
        return r;
    }
    r.status = FileReadStatus::Ok;
    return r;
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, uint64_t maxBytes) { return readBounded(file, maxBytes, true); }

FileRead readRegularFilePrefix(const std::filesystem::path& file, uint64_t maxBytes) {
    return readBounded(file, maxBytes, false);
}

std::string fileReadProblem(const std::filesystem::path& file, const FileRead& read) {
    const std::string where = file.string() + ": ";
    switch (read.status) {
        case FileReadStatus::Ok:
            return where + "read";
        case FileReadStatus::Missing:
            return where + "cannot be opened (no such file)";
        case FileReadStatus::NotRegular:
            return where + "not a regular file";
        case FileReadStatus::TooLarge:
            // A file that grew past the limit while it was read reports the size it had.
            return where + overLimit(read.fileBytes > read.limitBytes ? std::to_string(read.fileBytes) + " bytes"
                                                                       : "more bytes",
                                     read.limitBytes, "bytes per file");
        case FileReadStatus::Unreadable:
            break;
    }
    return where + "cannot be read" + (read.error ? " (" + std::string(std::strerror(read.error)) + ")" : "");
}

}  // namespace mk

#include "platform/save/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/services/RegularFile.h"

namespace mk {
namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The errno of a call that has just failed; never 0, which would read as success.
int lastError() { return errno != 0 ? errno : EIO; }

// Makes the rename itself durable; a failure here does not undo the write, so it is ignored.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileStorage::FileStorage(std::optional<fs::path> folder) : folder_(folder ? *folder : defaultFolder()) {}

fs::path FileStorage::defaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "murkhold";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/murkhold";
    return fs::path("murkhold-data");
}

bool FileStorage::isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

Storage::ReadResult FileStorage::read(const std::string& name) { return readUpTo(name, kMaxReadBytes, true); }

Storage::ReadResult FileStorage::readFirst(const std::string& name, size_t maxBytes) {
    return readUpTo(name, std::min<uintmax_t>(maxBytes, kMaxReadBytes), false);
}

Storage::ReadResult FileStorage::readUpTo(const std::string& name, uintmax_t maxBytes, bool whole) {
    ReadResult result;
    result.status = ReadStatus::Unreadable;
    if (!isPlainName(name)) return result;
    const fs::path path = folder_ / name;
    FileRead read = whole ? readRegularFile(path, maxBytes) : readRegularFilePrefix(path, maxBytes);
    if (read.status == FileReadStatus::Missing) result.status = ReadStatus::Missing;
    if (!read.ok()) return result;
    result.status = ReadStatus::Ok;
    result.bytes.assign(read.bytes.begin(), read.bytes.end());
    return result;
}

void FileStorage::removeUnfinishedWrites(const std::string& name) {
    if (!isPlainName(name)) return;
    const std::string prefix = tempPrefix(name);
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // mkstemp's six letters after the prefix, and only files: nothing else is ours.
        if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(it->path().c_str());
    }
}

Storage::WriteResult FileStorage::writeAtomic(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!isPlainName(name)) return {EINVAL};
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return {ec.value()};

    // The temp file lies in the same folder, so the rename never crosses a file system.
    std::string tmpl = (folder_ / (tempPrefix(name) + "XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return {lastError()};
    // The first step that fails names the reason; a full disk may show only at the flush.
    int error = 0;
    if (!writeAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && error == 0) error = lastError();
    if (error == 0 && beforeRenameForTest && !beforeRenameForTest()) error = ECANCELED;
    if (error == 0 && ::rename(tmpl.c_str(), (folder_ / name).c_str()) != 0) error = lastError();
    if (error != 0) {
        ::unlink(tmpl.c_str());
        return {error};
    }
    syncFolder(folder_);
    return {};
}

bool FileStorage::rename(const std::string& from, const std::string& to) {
    if (!isPlainName(from) || !isPlainName(to)) return false;
    fs::path src = folder_ / from, dst = folder_ / to;
    // link + unlink never replaces an existing target, unlike rename(2). A file system without
    // hard links falls back to a checked rename.
    if (::link(src.c_str(), dst.c_str()) != 0) {
        if (errno == EEXIST || exists(to)) return false;
        return ::rename(src.c_str(), dst.c_str()) == 0;
    }
    if (::unlink(src.c_str()) != 0) {
        ::unlink(dst.c_str());
        return false;
    }
    syncFolder(folder_);
    return true;
}

std::string FileStorage::describe(const std::string& name) const { return (folder_ / name).string(); }

bool FileStorage::exists(const std::string& name) {
    if (!isPlainName(name)) return false;
    // Anything standing at the name counts, a link to nothing included: it blocks a rename too.
    std::error_code ec;
    return fs::exists(fs::symlink_status(folder_ / name, ec));
}

}  // namespace mk

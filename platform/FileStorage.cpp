/*
 * Keeps named files in one folder, and each public operation first refuses names that could lead
 * out of it. Reads load a whole regular file up to a size cap and tell a missing file from an
 * unreadable one. Writes go to a temporary file that is flushed and then renamed over the target,
 * so a failed write leaves the old contents in place. Renames refuse a target that already exists.
 */
#include "platform/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace mk {
namespace fs = std::filesystem;

namespace {

// write may take only part of the data, so the loop advances by what was accepted and retries when
// a signal interrupts it.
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
    // A relative XDG_DATA_HOME is ignored and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "murkhold";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/murkhold";
    return fs::path("murkhold-data");
}

bool FileStorage::isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is spelled out so that the NUL counts as a forbidden character; without it the
    // string would end there.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

Storage::ReadResult FileStorage::read(const std::string& name) {
    ReadResult result;
    if (!isPlainName(name)) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    fs::path path = folder_ / name;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT means the file is absent; a permission error, for example, is reported as
        // Unreadable.
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    struct stat st {};
    // Checks the opened descriptor, not the path, so the file examined is the one read. A
    // directory can be opened read-only and is turned away here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uintmax_t>(st.st_size) > kMaxReadBytes) {
        ::close(fd);
        result.status = ReadStatus::Unreadable;
        return result;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            result.status = ReadStatus::Unreadable;
            return result;
        }
        if (n == 0) break;
        // The file may grow while it is read; the cap still holds.
        if (bytes.size() + static_cast<size_t>(n) > kMaxReadBytes) {
            ::close(fd);
            result.status = ReadStatus::Unreadable;
            return result;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    result.bytes = std::move(bytes);
    return result;
}

bool FileStorage::writeAtomic(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!isPlainName(name)) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return false;

    // The temp file lies in the same folder, so the rename never crosses a file system.
    std::string tmpl = (folder_ / ("." + name + ".tmp-XXXXXX")).string();
    // mkstemp fills in the X characters within tmpl, which from here on names the real temporary
    // file.
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    // Flushed before the rename, so the final name does not come to point at data still waiting to
    // reach the disk.
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close stands on the left so that it runs even when the write has failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && beforeRenameForTest) ok = beforeRenameForTest();
    if (ok) ok = ::rename(tmpl.c_str(), (folder_ / name).c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    syncFolder(folder_);
    return true;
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
    // If the old name cannot be removed, the new link is taken back so the file does not stay
    // under both names.
    if (::unlink(src.c_str()) != 0) {
        ::unlink(dst.c_str());
        return false;
    }
    syncFolder(folder_);
    return true;
}

bool FileStorage::exists(const std::string& name) {
    if (!isPlainName(name)) return false;
    std::error_code ec;
    return fs::exists(folder_ / name, ec);
}

}  // namespace mk

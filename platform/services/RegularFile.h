#pragma once
// The one way the game and its tools read a file by name: the signing key, the sounds, the
// fonts, the save, the shipped packages and whatever a tool is pointed at.
//
// A name can stand for anything the file system holds. A FIFO would hold the reader until a
// writer came (a start-up would hang on it), a device like /dev/zero never ends, a directory
// has no bytes, and a regular file can be of any size. So a file is opened without blocking,
// the opened descriptor is looked at (never the name, which may change between a look and an
// open), only a regular file is read, and never a byte past the limit the caller names, even
// if the file grows while it is read.
#include <cstdint>
#include <filesystem>
#include <string>

namespace mk {

enum class FileReadStatus {
    Ok,
    Missing,     // nothing at the name (a link to nothing included)
    NotRegular,  // a FIFO, a device, a directory, a socket
    TooLarge,    // more bytes than the limit
    Unreadable,  // no permission, or a read error
};

struct FileRead {
    FileReadStatus status = FileReadStatus::Unreadable;
    std::string bytes;       // the file's bytes (its first ones, for readRegularFilePrefix)
    uint64_t fileBytes = 0;  // the size the opened file had, once known
    uint64_t limitBytes = 0;
    int error = 0;           // errno of a failed open or read
    bool ok() const { return status == FileReadStatus::Ok; }
};

// The whole file. A file larger than `maxBytes` is TooLarge without a byte of it read.
FileRead readRegularFile(const std::filesystem::path& file, uint64_t maxBytes);

// At most the first `maxBytes` of the file, however long it is: for a header.
FileRead readRegularFilePrefix(const std::filesystem::path& file, uint64_t maxBytes);

// "<file>: <why>" for a read that failed: "not a regular file", "cannot be opened (no such
// file)", "N bytes, over the limit of M bytes per file", ...
std::string fileReadProblem(const std::filesystem::path& file, const FileRead& read);

}  // namespace mk

#pragma once
// What may stand at a data file's name instead of the file: a link to a device that never ends,
// a FIFO nobody writes to, a directory, a regular file longer than its reader's limit. And the
// means to show that a reader met each of them without hanging and without reading on.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace mk::test {

enum class HostileKind { ZeroDevice, Fifo, Directory, OverLong };

inline const char* hostileName(HostileKind kind) {
    switch (kind) {
        case HostileKind::ZeroDevice: return "ZeroDevice";
        case HostileKind::Fifo: return "Fifo";
        case HostileKind::Directory: return "Directory";
        case HostileKind::OverLong: return "OverLong";
    }
    return "?";
}

inline const std::vector<HostileKind>& allHostileKinds() {
    static const std::vector<HostileKind> kinds{HostileKind::ZeroDevice, HostileKind::Fifo, HostileKind::Directory,
                                                HostileKind::OverLong};
    return kinds;
}

// Puts `kind` at `path` (replacing what was there). An over-long file is sparse: `limitBytes` + 1
// bytes claimed, nothing on the disk.
inline bool makeHostile(HostileKind kind, const std::filesystem::path& path, uint64_t limitBytes) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    switch (kind) {
        case HostileKind::ZeroDevice:
            std::filesystem::create_symlink("/dev/zero", path, ec);
            return !ec;
        case HostileKind::Fifo:
            return ::mkfifo(path.c_str(), 0600) == 0;
        case HostileKind::Directory:
            return std::filesystem::create_directory(path, ec);
        case HostileKind::OverLong: {
            { std::ofstream(path, std::ios::binary) << "x"; }
            std::filesystem::resize_file(path, limitBytes + 1, ec);
            return !ec;
        }
    }
    return false;
}

// Bytes this process has read through read(2) and its kin so far (/proc/self/io's rchar).
inline uint64_t bytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

// Runs `read` on a thread of its own; true when it returned within `patience`. A reader that
// waits on the FIFO at `path` is then let go (a writer opens and closes it), so a failing test
// ends instead of hanging; one that reads on and on (a device) ends the test program, since it
// would read until the machine ran out of memory.
inline bool returnsWithoutWaiting(const std::filesystem::path& path, const std::function<void()>& read,
                                  std::chrono::seconds patience = std::chrono::seconds(10)) {
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> done = finished->get_future();
    std::thread([finished, &read] {
        read();
        finished->set_value();
    }).detach();
    if (done.wait_for(patience) == std::future_status::ready) return true;
    for (int tries = 0; tries < 50; ++tries) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        if (done.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready) return false;
    }
    std::fprintf(stderr, "%s: the reader neither returned nor waited on a FIFO; it reads on\n", path.c_str());
    std::_Exit(1);
}

}  // namespace mk::test

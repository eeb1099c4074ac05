#include "platform/services/LinkOpeners.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

extern char** environ;

namespace mk {

namespace {

// The executable `program` names: itself when it holds a '/', else the first match on PATH.
// Found here, before any fork, since the forked side may call only async-signal-safe functions.
std::optional<std::string> findProgram(const std::string& program) {
    if (program.empty()) return std::nullopt;
    if (program.find('/') != std::string::npos)
        return ::access(program.c_str(), X_OK) == 0 ? std::optional(program) : std::nullopt;
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

bool waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool DesktopLinkOpener::open(const std::string& url) {
    if (!isWebLink(url)) return false;
    std::optional<std::string> executable = findProgram(program_);
    if (!executable) return false;
    // Executed directly with the link as one argument: no shell ever reads the link.
    char* argv[] = {executable->data(), const_cast<char*>(url.c_str()), nullptr};

    // The opener reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0) {
        // Only async-signal-safe calls from here on: the game may run other threads.
        ::setsid();  // the opener outlives a terminal the game was started from
        pid_t opener = ::fork();
        if (opener == 0) {
            ::execve(argv[0], argv, environ);
            int error = errno;
            (void)!::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    ::close(report[1]);
    const bool forked = waitFor(middle);
    int error = 0;
    ssize_t n = 0;
    do {
        n = ::read(report[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    return forked && n == 0;
}

bool RecordingLinkOpener::open(const std::string& url) {
    if (!isWebLink(url)) return false;
    opened.push_back(url);
    return true;
}

}  // namespace mk

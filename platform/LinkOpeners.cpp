#include "platform/LinkOpeners.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace mk {

bool DesktopLinkOpener::open(const std::string& url) {
    if (!isWebLink(url)) return false;
    // Spawned directly with the link as one argument: no shell ever reads the link.
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // The opener returns at once; reap it without blocking the loop for long.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

bool RecordingLinkOpener::open(const std::string& url) {
    if (!isWebLink(url)) return false;
    opened.push_back(url);
    return true;
}

}  // namespace mk

/*
 * Runs an Xvfb child process for as long as an XvfbServer object lives. start forks and execs the
 * server, waits on a pipe for its display number and only then builds the object from the child's
 * pid and ":N"; the destructor ends and reaps that child. screenPixels opens its own X connection
 * on each call, while cpuSeconds reads the child's entry under /proc and needs no X at all.
 * useXDisplay works on the process environment and touches no server object.
 */
#include "tools/XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace mk::tools {

std::unique_ptr<XvfbServer> XvfbServer::start(int width, int height, std::string* error) {
    auto fail = [error](const std::string& why) -> std::unique_ptr<XvfbServer> {
        if (error) *error = why;
        return nullptr;
    };
    int fds[2];
    if (pipe(fds) != 0) return fail("no pipe");
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The child inherits the write end under the same number across exec, so passing that number
    // as text is enough for -displayfd.
    std::string fd = std::to_string(fds[1]);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return fail("cannot fork");
    }
    if (pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Reached only when execlp fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and 127 then shows up in the parent's error text.
        _exit(127);
    }
    // While the parent held this copy open, read could not report end of file after the child's
    // end closed.
    close(fds[1]);
    // The server writes its display number once it accepts clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Only rounds without data add to the wait, so 100 quiet polls of 100 ms give up after about
    // ten seconds.
    for (int waited = 0; waited < 10000;) {
        if (poll(&p, 1, 100) > 0) {
            char buf[32];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, size_t(n));
            // The number may arrive in pieces; the newline marks it complete.
            if (number.find('\n') != std::string::npos) break;
        } else {
            waited += 100;
        }
        int status = 0;
        // A match here has already reaped the child, so this path returns without kill or a second
        // waitpid.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            close(fds[0]);
            return fail("Xvfb ended at start (exit " + std::to_string(WEXITSTATUS(status)) + ")");
        }
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return fail("Xvfb did not come up");
    }
    return std::unique_ptr<XvfbServer>(new XvfbServer(pid, ":" + number));
}

XvfbServer::~XvfbServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

double XvfbServer::cpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name (which may hold spaces) start after the last ')'.
    size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    // Skips ") ", which makes f[0] field 3 of the line, so field 14 is f[11].
    std::istringstream rest(text.substr(close + 2));
    std::vector<std::string> f;
    for (std::string w; rest >> w;) f.push_back(w);
    if (f.size() < 13) return 0;
    // utime and stime are fields 14 and 15 of the whole line: 12 and 13 after the name.
    double ticks = std::stod(f[11]) + std::stod(f[12]);
    // At 100 ticks a second, 250 ticks give 2.5 s.
    return ticks / double(sysconf(_SC_CLK_TCK));
}

std::vector<uint32_t> XvfbServer::screenPixels(int& width, int& height) const {
    std::vector<uint32_t> pixels;
    Display* d = XOpenDisplay(display_.c_str());
    if (!d) return pixels;
    XSync(d, False);
    Window root = DefaultRootWindow(d);
    XWindowAttributes a{};
    XGetWindowAttributes(d, root, &a);
    width = a.width;
    height = a.height;
    if (XImage* img = XGetImage(d, root, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap)) {
        pixels.resize(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels[size_t(y) * size_t(width) + size_t(x)] = uint32_t(XGetPixel(img, x, y) & 0xffffff);
        XDestroyImage(img);
    }
    XCloseDisplay(d);
    return pixels;
}

void useXDisplay(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

}  // namespace mk::tools

#pragma once
// A virtual X display of a given size, started for a window test or benchmark and stopped when
// the object goes. The server picks a free display number itself (-displayfd), so several runs
// on one machine never collide.
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mk::tools {

class XvfbServer {
public:
    // Null (with the reason in `error`) when Xvfb cannot be started or does not come up.
    static std::unique_ptr<XvfbServer> start(int width, int height, std::string* error = nullptr);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }
    pid_t pid() const { return pid_; }
    // What the screen shows now, row by row, as 0xRRGGBB; empty if it cannot be read.
    std::vector<uint32_t> screenPixels(int& width, int& height) const;
    // CPU time the server has used so far (user + system), in seconds; 0 if unreadable.
    double cpuSeconds() const;

private:
    XvfbServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
    pid_t pid_;
    std::string display_;
};

// Points SDL's video at `display` (the x11 driver); the video subsystem must not be running.
void useXDisplay(const std::string& display);

}  // namespace mk::tools

// Peak resident size of the game after starting rooms. Headless: one room, and all nine one
// after another twice (each shown at 1280 x 720, title and room). In a window on a virtual X
// display of 1920 x 1080, drawn through the accelerated renderer as a player's window is: at the
// home screen, and after four rooms. Each count runs in a child process of its own, so no
// figure carries what the other benchmarks left behind, and the peak is read from outside, as
// the kernel accounts it to the child when it ends.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchReport.h"
#include "Benches.h"
#include "platform/backends/SdlWindowBackend.h"
#include "tools/XvfbServer.h"

extern char** environ;

namespace mk::bench {

namespace {

// The peak resident size in MiB of this program run again with `args`, or a negative number if
// it failed.
double childPeakMiB(const std::vector<std::string>& args) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = 0;
    std::vector<std::string> words{self};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage u{};
    if (wait4(pid, &status, 0, &u) != pid) return -1;
    bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && u.ru_maxrss > 0;
    return ok ? double(u.ru_maxrss) / 1024 : -1;
}

double headlessPeakMiB(int starts, int firstRoom = 0) {
    return childPeakMiB({"--resident-child", std::to_string(starts), std::to_string(firstRoom)});
}

// `starts` rooms from the one at `firstRoom` in the room order, each shown as a player meets it
// (its title, the room, back to the level list), `show` drawing each step.
void startRooms(BenchGame& g, int starts, int firstRoom, const std::function<void()>& show) {
    for (int i = 0; i < starts; ++i) {
        const ShippedRoom& r = kRooms[size_t(firstRoom + i) % std::size(kRooms)];
        g.showLevelPage(r.level);
        g.run("tap Level" + std::to_string(r.level) + "\nsettle\n");
        show();
        g.run("tap play_btn\nsettle\n");
        show();
        g.leaveLevel();
        show();
    }
}

// Runs the window's loop until nothing made ahead waits to become a texture (or two seconds
// have passed).
void settleWindow(SdlWindowBackend& window) {
    auto start = Clock::now();
    for (int pass = 0; msSince(start) < 2000; ++pass) {
        window.step(1000.0 / 60);
        Renderer& r = window.renderer();
        if (pass >= 3 && !r.pumpAhead()) return;
        SDL_Delay(5);
    }
}

}  // namespace

int residentSizeChild(int starts, int firstRoom) {
    try {
        BenchGame g(1280, 720);
        g.toLevelList();
        startRooms(g, starts, firstRoom, [&] { g.render(); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "resident size child: %s\n", e.what());
        return 1;
    }
    return 0;
}

int windowResidentSizeChild(int starts) {
    try {
        BenchGame g(0, 0, true);
        std::string error;
        auto window = SdlWindowBackend::open(g.engine(), WindowOptions{}, &error);
        if (!window) throw std::runtime_error("no window: " + error);
        g.run("settle\n");
        settleWindow(*window);
        if (starts > 0) {
            g.toLevelList();
            settleWindow(*window);
            startRooms(g, starts, 0, [&] { settleWindow(*window); });
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window resident size child: %s\n", e.what());
        return 1;
    }
    return 0;
}

void benchResidentSize(const BenchOptions&) {
    section("peak resident size of the headless game (software draw into memory, 1280x720)");
    double one = headlessPeakMiB(1);
    double all = headlessPeakMiB(2 * int(std::size(kRooms)));
    if (one < 0 || all < 0) {
        note("a counting child failed");
        return;
    }
    // Rooms differ in size, so growth is judged against the largest room started on its own as
    // well as against the first: what a level start must not leave behind shows in both.
    double largest = one;
    std::string largestName = kRooms[0].room;
    for (int k = 1; k < int(std::size(kRooms)); ++k) {
        double alone = headlessPeakMiB(1, k);
        if (alone > largest) {
            largest = alone;
            largestName = kRooms[size_t(k)].room;
        }
    }
    figure("headless, one room started (the first, " + std::string(kRooms[0].room) + ")", one, "MiB", 60);
    figure("headless, largest room started on its own (" + largestName + ")", largest, "MiB", 60);
    figure("headless, nine rooms started one after another, twice", all, "MiB", 1.25 * largest);
    figure("headless, ratio nine rooms twice : the first room", all / one, "x", 1.25);
    figure("headless, ratio nine rooms twice : the largest room", all / largest, "x", 1.25);

    section("peak resident size of the game in a window (accelerated renderer, virtual X display 1920x1080)");
    std::string why;
    auto x = tools::XvfbServer::start(1920, 1080, &why);
    if (!x) {
        note("cannot start Xvfb: " + why);
        return;
    }
    // The child opens its window on this display.
    tools::useXDisplay(x->display());
    const int rooms = 4;
    double home = childPeakMiB({"--window-resident-child", "0"});
    double played = childPeakMiB({"--window-resident-child", std::to_string(rooms)});
    if (home < 0 || played < 0) {
        note("a counting child failed");
        return;
    }
    // Most of it is the GL library the accelerated renderer loads, which the headless game
    // never maps.
    figure("window, at the home screen", home, "MiB");
    figure("window, after " + std::to_string(rooms) + " rooms started one after another", played, "MiB");
    figure("window, ratio " + std::to_string(rooms) + " rooms : the home screen", played / home, "x");
}

}  // namespace mk::bench

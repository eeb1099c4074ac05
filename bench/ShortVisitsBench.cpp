// What short visits cost: headless at the size shots are drawn (800 x 480), the nine rooms
// started twice, one View of each looked at, in a child process of its own (its CPU and wall
// time as the system counts them), once as the game runs and once with nothing rasterised
// ahead. Work made ahead for what nobody looks at shows as the gap between the two.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "BenchGame.h"
#include "BenchReport.h"
#include "Benches.h"

namespace mk::bench {

namespace {

struct ChildCost {
    double cpuSec = -1, wallSec = -1;
};

ChildCost runChild(bool ahead) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    self[n] = 0;
    auto start = Clock::now();
    pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        execl(self, self, "--visits-child", ahead ? "ahead" : "none", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage u{};
    if (wait4(pid, &status, 0, &u) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    ChildCost c;
    c.wallSec = msSince(start) / 1000;
    c.cpuSec = double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    return c;
}

}  // namespace

int shortVisitsChild(bool ahead) {
    try {
        BenchGame g(800, 480);
        g.headless()->renderer().setMakeAhead(ahead);
        g.toLevelList();
        for (int round = 0; round < 2; ++round)
            for (const ShippedRoom& r : kRooms) {
                g.showLevelPage(r.level);
                g.run("tap Level" + std::to_string(r.level) + "\nsettle\ntap play_btn\nsettle\n");
                g.render();
                g.leaveLevel();
            }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "short visits child: %s\n", e.what());
        return 1;
    }
    return 0;
}

void benchShortVisits(const BenchOptions& options) {
    section("nine rooms started twice, one View each (headless 800x480, a child process each run)");
    const int runs = options.quick ? 3 : 5;
    std::vector<double> cpuAhead, cpuNone, wallAhead, wallNone, ratios;
    for (int i = 0; i < runs; ++i) {
        // In turn, so that the machine's drift falls on both alike.
        ChildCost a = runChild(true), b = runChild(false);
        if (a.cpuSec < 0 || b.cpuSec < 0) {
            note("a visiting child failed");
            return;
        }
        cpuAhead.push_back(a.cpuSec);
        cpuNone.push_back(b.cpuSec);
        wallAhead.push_back(a.wallSec);
        wallNone.push_back(b.wallSec);
        ratios.push_back(a.cpuSec / b.cpuSec);
    }
    figure("CPU, as the game runs", median(cpuAhead), "s", std::nullopt, "median of " + std::to_string(runs));
    figure("CPU, nothing rasterised ahead", median(cpuNone), "s");
    figure("ratio of the CPU, as the game runs : nothing ahead", median(ratios), "x", 1.10, "run by run");
    figure("wall, as the game runs", median(wallAhead), "s");
    figure("wall, nothing rasterised ahead", median(wallNone), "s");
}

}  // namespace mk::bench

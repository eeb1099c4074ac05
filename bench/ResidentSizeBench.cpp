// Peak resident size of the game after starting rooms: one room, and all nine one after another
// twice (each shown at 1280 x 720, title and room). Each count runs in a child process of its
// own, so neither figure carries what the other benchmarks left behind.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "BenchGame.h"
#include "BenchReport.h"
#include "Benches.h"

namespace mk::bench {

namespace {

// The child's peak resident size in MiB, or a negative number if it failed.
double childPeakMiB(int starts, int firstRoom = 0) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = 0;
    std::string command = "'" + std::string(self) + "' --resident-child " + std::to_string(starts) + " " +
                          std::to_string(firstRoom);
    FILE* p = popen(command.c_str(), "r");
    if (!p) return -1;
    long kib = -1;
    if (std::fscanf(p, "%ld", &kib) != 1) kib = -1;
    int rc = pclose(p);
    return rc == 0 && kib > 0 ? double(kib) / 1024 : -1;
}

}  // namespace

int residentSizeChild(int starts, int firstRoom) {
    try {
        BenchGame g(1280, 720);
        g.toLevelList();
        for (int i = 0; i < starts; ++i) {
            const ShippedRoom& r = kRooms[size_t(firstRoom + i) % std::size(kRooms)];
            g.showLevelPage(r.level);
            g.run("tap Level" + std::to_string(r.level) + "\nsettle\n");
            g.render();
            g.run("tap play_btn\nsettle\n");
            g.render();
            g.leaveLevel();
            g.render();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "resident size child: %s\n", e.what());
        return 1;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("%ld\n", u.ru_maxrss);
    return 0;
}

void benchResidentSize(const BenchOptions&) {
    section("peak resident size (headless, 1280x720)");
    double one = childPeakMiB(1);
    double all = childPeakMiB(2 * int(std::size(kRooms)));
    if (one < 0 || all < 0) {
        note("a counting child failed");
        return;
    }
    // Rooms differ in size, so growth is judged against the largest room started on its own as
    // well as against the first: what a level start must not leave behind shows in both.
    double largest = one;
    std::string largestName = kRooms[0].room;
    for (int k = 1; k < int(std::size(kRooms)); ++k) {
        double alone = childPeakMiB(1, k);
        if (alone > largest) {
            largest = alone;
            largestName = kRooms[size_t(k)].room;
        }
    }
    figure("one room started (the first, " + std::string(kRooms[0].room) + ")", one, "MiB", 60);
    figure("largest room started on its own (" + largestName + ")", largest, "MiB", 60);
    figure("nine rooms started one after another, twice", all, "MiB", 1.25 * largest);
    figure("ratio nine rooms twice : the first room", all / one, "x", 1.25);
    figure("ratio nine rooms twice : the largest room", all / largest, "x", 1.25);
}

}  // namespace mk::bench

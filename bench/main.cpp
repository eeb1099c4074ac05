// murkhold_bench: every benchmark, each figure beside its budget. `--quick` runs fewer
// repetitions; `--only NAME` runs one group (synthetic, firstshow, save, player, frames, cpu,
// resident, refusal, tap, visits).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BenchReport.h"
#include "Benches.h"

using namespace mk::bench;

// Parses the arguments into options and a group filter, then runs the matching groups from one
// table in table order and prints how many figures went over budget. The same binary also serves
// as its own child process: a child flag runs that one measurement and returns its result as the
// exit status.
int main(int argc, char** argv) {
    // The benchmarks never play sound; the windows they open are on virtual displays.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    BenchOptions options;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--resident-child" && i + 1 < argc)
            return residentSizeChild(std::atoi(argv[i + 1]), i + 2 < argc ? std::atoi(argv[i + 2]) : 0);
        if (a == "--window-resident-child" && i + 1 < argc) return windowResidentSizeChild(std::atoi(argv[i + 1]));
        // benchShortVisits starts this binary again with "ahead" or "none"; only "none" turns the
        // work ahead off. With no value after the flag, control falls through to the usage message
        // and status 2.
        if (a == "--visits-child" && i + 1 < argc) return shortVisitsChild(std::strcmp(argv[i + 1], "none") != 0);
        if (a == "--quick") options.quick = true;
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else {
            std::fprintf(stderr, "usage: murkhold_bench [--quick] [--only synthetic|firstshow|save|player|frames|cpu|resident|refusal|tap|visits]\n");
            return 2;
        }
    }
    struct Group {
        const char* name;
        void (*run)(const BenchOptions&);
    };
    // The names are matched exactly against --only, so a new group needs its name in the usage
    // text too.
    const Group groups[] = {{"synthetic", benchSyntheticScene}, {"firstshow", benchFirstShow},
                            {"save", benchSaveRecord},
                            {"player", benchPlayerTimes},       {"frames", benchRoomFrames},
                            {"cpu", benchWindowCpu},            {"resident", benchResidentSize},
                            {"refusal", benchPackageRefusal},
                            {"tap", benchLevelTapPasses},       {"visits", benchShortVisits}};
    for (const Group& g : groups) {
        if (!only.empty() && only != g.name) continue;
        // A throw, such as a room that is not hosted, ends only its own group; later groups still
        // run.
        try {
            g.run(options);
        } catch (const std::exception& e) {
            std::printf("  (%s benchmark stopped: %s)\n", g.name, e.what());
        }
    }
    std::printf("\n%d figure(s) over budget\n", overBudget());
    return 0;
}

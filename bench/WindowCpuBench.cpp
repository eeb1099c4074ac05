// CPU the game takes while the player only looks: the window on a virtual X display of
// 1280 x 720, on the home screen and in each room's first View at rest, measured over a few
// seconds of the real loop (the game process's user + system time, and the X server's beside
// it).
#include <thread>

#include "BenchGame.h"
#include "BenchReport.h"
#include "Benches.h"
#include "platform/backends/SdlWindowBackend.h"
#include "tools/XvfbServer.h"

namespace mk::bench {

namespace {

struct CpuShare {
    double game = 0, server = 0;  // fractions of one core
    int width = 0, height = 0;
    double framesPerSecond = 0, displayHz = 0;  // frames the window drew, the display's rate
};

CpuShare measure(const tools::XvfbServer& x, const std::function<void(BenchGame&)>& to, double seconds) {
    BenchGame g(0, 0, true);
    to(g);
    std::string error;
    auto window = SdlWindowBackend::open(g.engine(), WindowOptions{}, &error);
    if (!window) throw std::runtime_error("no window: " + error);
    CpuShare share;
    SDL_GetWindowSize(window->window(), &share.width, &share.height);
    std::thread meter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the first frames settle
        double g0 = processCpuSeconds(), x0 = x.cpuSeconds();
        auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(int(seconds * 1000)));
        double wall = msSince(start) / 1000;
        share.game = (processCpuSeconds() - g0) / wall;
        share.server = (x.cpuSeconds() - x0) / wall;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    auto start = Clock::now();
    window->run();
    meter.join();
    share.framesPerSecond = double(window->framesDrawn()) / (msSince(start) / 1000);
    share.displayHz = 1000 / window->frameIntervalMs();
    return share;
}

}  // namespace

void benchWindowCpu(const BenchOptions& options) {
    section("CPU of the window, still and playing (virtual X display 1280x720)");
    std::string why;
    auto x = tools::XvfbServer::start(1280, 720, &why);
    if (!x) {
        note("cannot start Xvfb: " + why);
        return;
    }
    tools::useXDisplay(x->display());
    const double seconds = options.quick ? 2 : 3;
    const double budget = 2;  // per cent of one core
    auto show = [&](const std::string& what, const CpuShare& s, bool still = true) {
        figure(what, s.game * 100, "%", still ? std::optional<double>(budget) : std::nullopt,
               "window " + std::to_string(s.width) + "x" + std::to_string(s.height) + ", X server " +
                   std::to_string(int(s.server * 100 + 0.5)) + " %");
    };
    // The start-up animation plays for over three seconds from the start: the loop draws its
    // frames at the timeline's rate, never faster than the display.
    CpuShare splash = measure(*x, [](BenchGame&) {}, 2);
    show("start-up animation playing, CPU of one core", splash, false);
    figure("start-up animation playing, frames drawn per second", splash.framesPerSecond, "/s", splash.displayHz,
           "the display's rate is the budget");
    show("home screen at rest, CPU of one core", measure(*x, [](BenchGame& g) { g.run("settle\n"); }, seconds));
    std::vector<double> rooms;
    for (const ShippedRoom& r : kRooms) {
        CpuShare s = measure(*x, [&](BenchGame& g) {
            g.toLevelList();
            g.showLevelPage(r.level);
            g.run("tap Level" + std::to_string(r.level) + "\nsettle\ntap play_btn\nsettle\n");
        }, options.quick ? 1 : 2);
        show("room at rest, " + roomLabel(r) + ", CPU of one core", s);
        rooms.push_back(s.game * 100);
    }
    figure("room at rest, median of the nine rooms, CPU of one core", median(rooms), "%", budget);
}

}  // namespace mk::bench

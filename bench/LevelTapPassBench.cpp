// How long the window's loop is held by a tap on a level's button: every pass of the real loop
// (events, tick, frame or the idle work) from the tap until the title shows and the loop has
// rested a while, timed one by one, the longest of them reported. A
// pass longer than a 60 Hz frame is a frame the player does not get.
#include <algorithm>
#include <thread>

#include "BenchGame.h"
#include "BenchReport.h"
#include "Benches.h"
#include "platform/backends/SdlWindowBackend.h"
#include "tools/XvfbServer.h"

namespace mk::bench {

namespace {

constexpr double kFrame60 = 1000.0 / 60.0;
// After the title shows the loop keeps running this long: work left to the idle passes
// (textures of rasters made ahead) still counts.
constexpr double kRestMs = 400;
constexpr double kGiveUpMs = 20000;

struct TapPasses {
    double longestMs = 0;
    double titleMs = 0;  // from the tap to the first frame that shows the title
    int passes = 0;
};

// The loop as SdlWindowBackend::run drives it, one timed pass at a time; `tap` runs inside the
// first pass, where the window would deliver the click.
TapPasses timeTap(BenchGame& g, SdlWindowBackend& window, const std::string& tap) {
    TapPasses t;
    auto last = Clock::now();
    auto pass = [&](const std::function<void()>& input) {
        auto start = Clock::now();
        if (input) input();
        window.step(std::chrono::duration<double, std::milli>(start - last).count());
        last = start;
        t.longestMs = std::max(t.longestMs, msSince(start));
        ++t.passes;
    };
    auto tapped = Clock::now();
    pass([&] { g.run("tap " + tap + "\n"); });
    std::optional<Clock::time_point> shown;
    while (!shown || msSince(*shown) < kRestMs) {
        // The loop sleeps between passes until the display's next frame or the next event.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        pass(nullptr);
        if (t.titleMs == 0 && g.titleShown()) t.titleMs = msSince(tapped);
        if (!shown && g.titleShown()) shown = Clock::now();
        if (msSince(tapped) > kGiveUpMs) throw std::runtime_error("no title after tapping " + tap);
    }
    return t;
}

// Lets the window draw and rest for `ms`, as the list shows before the player taps.
void idleFor(SdlWindowBackend& window, double ms) {
    auto start = Clock::now(), last = start;
    while (msSince(start) < ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        window.step(msSince(last));
        last = Clock::now();
    }
}

}  // namespace

void benchLevelTapPasses(const BenchOptions& options) {
    const int w = 1920, h = 1080;
    section("longest loop pass of a level tap, window " + std::to_string(w) + "x" + std::to_string(h) +
            " (tap -> title, then " + std::to_string(int(kRestMs)) + " ms at rest)");
    std::string why;
    auto x = tools::XvfbServer::start(w, h, &why);
    if (!x) {
        note("cannot start Xvfb: " + why);
        return;
    }
    tools::useXDisplay(x->display());
    const int starts = options.quick ? 1 : 2;
    std::vector<double> longest, titles;
    for (const ShippedRoom& r : kRooms) {
        BenchGame g(0, 0, true);
        g.toLevelList();
        std::string error;
        auto window = SdlWindowBackend::open(g.engine(), WindowOptions{"bench", w, h, false, false}, &error);
        if (!window) throw std::runtime_error("no window: " + error);
        if (&r == &kRooms[0]) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(window->renderer().sdl(), &info);
            note(std::string("the window's SDL renderer: ") + (info.name ? info.name : "?"));
        }
        std::vector<double> room;
        int passes = 0;
        for (int i = 0; i < starts; ++i) {
            g.showLevelPage(r.level);
            idleFor(*window, 300);
            TapPasses t = timeTap(g, *window, "Level" + std::to_string(r.level));
            room.push_back(t.longestMs);
            passes = t.passes;
            if (i == 0) titles.push_back(t.titleMs);
            g.run("settle\n");
            g.leaveLevel();
        }
        figure("longest pass, " + roomLabel(r), room.front(), "ms", kFrame60,
               (starts > 1 ? "again " + std::to_string(room.back()).substr(0, 5) + " ms, " : std::string()) +
                   std::to_string(passes) + " passes");
        longest.push_back(room.front());
    }
    figure("longest pass of a level tap, median of the nine rooms", median(longest), "ms", kFrame60);
    figure("longest pass of a level tap, worst of the nine rooms", *std::max_element(longest.begin(), longest.end()),
           "ms", kFrame60);
    figure("tap -> title in the window, median of the nine rooms", median(titles), "ms", std::nullopt,
           "the download overlay shows meanwhile");
}

}  // namespace mk::bench

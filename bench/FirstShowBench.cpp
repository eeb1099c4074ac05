// What the first show of a large picture costs in a window: a made-up full-stage picture of a
// level title's make (a gradient under a hundred and twenty curved shapes, about 10 KB of SVG)
// shown at 1920 x 1080 with nothing of it made yet, drawn as the window draws it. The frame that
// shows it, the CPU of every thread until nothing more is made for it, and the rasters it takes.
#include <string>

#include "BenchReport.h"
#include "Benches.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "platform/backends/HeadlessBackend.h"

namespace mk::bench {

namespace {

std::string titleLikeSvg() {
    std::string s =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'><defs><linearGradient id='g' "
        "gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='0' y2='480'><stop offset='0' stop-color='#20304a'/>"
        "<stop offset='1' stop-color='#6a4a2a'/></linearGradient></defs><rect width='800' height='480' fill='url(#g)'/>";
    for (int i = 0; i < 120; ++i) {
        const int x = i * 67 % 760 + 20, y = i * 41 % 440 + 20, r = 12 + i * 7 % 50;
        s += "<path d='M" + std::to_string(x - r) + " " + std::to_string(y) + " C" + std::to_string(x - r) + " " +
             std::to_string(y - r) + " " + std::to_string(x + r) + " " + std::to_string(y - r) + " " +
             std::to_string(x + r) + " " + std::to_string(y) + " S" + std::to_string(x) + " " +
             std::to_string(y + r) + " " + std::to_string(x - r) + " " + std::to_string(y) +
             "Z' fill='#" + "9c5a3e7d4b2f"[i % 6] + "a6' stroke='#201810' stroke-width='2'/>";
    }
    return s + "</svg>";
}

}  // namespace

void benchFirstShow(const BenchOptions& options) {
    section("first show of a full-stage picture, 1920x1080, as the window draws it");
    const int reps = options.quick ? 5 : 15;
    Engine engine{Services{}};
    engine.art().add("bench/title", titleLikeSvg());
    auto symbol = makeSymbol("title");
    symbol->frames[0].art.push_back({"bench/title", {}, {}});
    engine.stage().root().addChild(Clip::create(symbol));
    auto backend = HeadlessBackend::create(engine, 1920, 1080);
    Renderer& renderer = backend->renderer();
    renderer.setBandedFirstShows(true);
    std::vector<double> frameMs, cpuMs, rasters;
    for (int i = 0; i < reps; ++i) {
        renderer.clearCache();  // nothing of it made: a first show again
        const uint64_t made = renderer.stats().rasterised;
        const double cpu = processCpuSeconds();
        auto start = Clock::now();
        backend->render();
        frameMs.push_back(msSince(start));
        // Whatever is still made for it, and the frame that would show that.
        renderer.finishAhead();
        backend->render();
        cpuMs.push_back((processCpuSeconds() - cpu) * 1000);
        rasters.push_back(double(renderer.stats().rasterised - made));
    }
    figure("the frame that first shows it", median(frameMs), "ms");
    figure("CPU of every thread until nothing more is made for it", median(cpuMs), "ms");
    figure("rasters made for it", median(rasters), "", 1.0);
    engine.art().removePrefix("bench/title");
}

}  // namespace mk::bench

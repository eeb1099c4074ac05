// A made-up scene of a full-stage backdrop and forty parts, drawn headless into memory by SDL's
// software renderer with nothing presented: the warm frame, and a frame while a scale tween
// keeps changing every part's size (how often the art is rasterised again). Not a room and not
// the window: the room frame benchmark measures the rooms, in memory and in a window; this
// isolates the game's renderer.
#include "BenchReport.h"
#include "Benches.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "platform/backends/HeadlessBackend.h"

namespace mk::bench {

namespace {

void buildScene(Engine& engine, std::vector<ClipPtr>& parts) {
    ArtLibrary& lib = engine.art();
    lib.add("bench/wall",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'><defs><linearGradient id='g' "
            "gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='0' y2='480'><stop offset='0' stop-color='#6b4f3a'/>"
            "<stop offset='1' stop-color='#2e2118'/></linearGradient></defs><rect width='800' height='480' "
            "fill='url(#g)'/></svg>");
    lib.add("bench/key",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 60 30'><circle cx='12' cy='15' r='10' "
            "fill='#d4a017' stroke='#8a6508' stroke-width='3'/><rect x='20' y='12' width='38' height='6' "
            "fill='#d4a017'/></svg>");
    auto wall = makeSymbol("wall");
    wall->frames[0].art.push_back({"bench/wall", {}, {}});
    engine.stage().root().addChild(Clip::create(wall));
    auto key = makeSymbol("key");
    key->frames[0].art.push_back({"bench/key", {}, {}});
    for (int i = 0; i < 40; ++i) {
        auto c = Clip::create(key);
        c->setPosition(20 + (i % 10) * 75, 40 + (i / 10) * 100);
        c->transform.rotation = i * 9;
        engine.stage().root().addChild(c);
        parts.push_back(c);
    }
}

}  // namespace

void benchSyntheticScene(const BenchOptions& options) {
    section("synthetic scene: backdrop + 40 parts, drawn headless into memory (software renderer, no present)");
    const int reps = options.quick ? 20 : 60;
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1280, 768}}) {
        Engine engine{Services{}};
        std::vector<ClipPtr> parts;
        buildScene(engine, parts);
        auto backend = HeadlessBackend::create(engine, w, h);
        backend->render();
        std::vector<double> t;
        for (int i = 0; i < reps; ++i) {
            auto s = Clock::now();
            backend->render();
            t.push_back(msSince(s));
        }
        figure("memory draw, warm frame, " + std::to_string(w) + "x" + std::to_string(h), median(t), "ms");
    }
    Engine engine{Services{}};
    std::vector<ClipPtr> parts;
    buildScene(engine, parts);
    auto backend = HeadlessBackend::create(engine, 1280, 768);
    std::vector<double> t;
    double s = 0.5;
    for (int i = 0; i < reps; ++i) {
        s = s > 3 ? 0.5 : s * 1.02;
        for (auto& p : parts) p->transform.scaleX = p->transform.scaleY = s;
        auto start = Clock::now();
        backend->render();
        t.push_back(msSince(start));
    }
    figure("memory draw, frame during a scale tween, 1280x768", median(t), "ms", std::nullopt,
           std::to_string(backend->renderer().stats().rasterised) + " rasterisations in " + std::to_string(reps) +
               " frames");
}

}  // namespace mk::bench

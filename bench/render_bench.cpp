// Cost of one headless frame of a room-sized scene: a full-stage backdrop and forty parts,
// after the cache is warm, and with a scale tween that keeps changing the raster size.
#include <benchmark/benchmark.h>

#include "platform/ArtLibrary.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

using namespace mk;

namespace {

// Fills the stage with one 800 by 480 wall and forty keys that share a single symbol. The keys are
// also handed back in parts, the same clips that sit on the stage, so a caller can change their
// transforms between frames.
void buildScene(Engine& engine, std::vector<ClipPtr>& parts) {
    auto& lib = ArtLibrary::instance();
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
        // Ten columns and four rows: i = 23 falls in column 3, row 2, at x = 245, y = 240.
        c->setPosition(20 + (i % 10) * 75, 40 + (i / 10) * 100);
        // Angles run from 0 to 351 degrees, so no two keys share a rotation.
        c->transform.rotation = i * 9;
        engine.stage().root().addChild(c);
        parts.push_back(c);
    }
}

void BM_WarmFrame(benchmark::State& state) {
    Engine engine{Services{}};
    std::vector<ClipPtr> parts;
    buildScene(engine, parts);
    // Height is three fifths of the width, the wall's own shape: 800 gives 480 and 1280 gives 768.
    auto backend = HeadlessBackend::create(engine, int(state.range(0)), int(state.range(0) * 3 / 5));
    // The first frame is drawn outside the timed loop, so the cost of filling the cache is not
    // counted.
    backend->render();
    for (auto _ : state) backend->render();
}
BENCHMARK(BM_WarmFrame)->Arg(800)->Arg(1280)->Unit(benchmark::kMillisecond);

void BM_ScaleTweenFrame(benchmark::State& state) {
    Engine engine{Services{}};
    std::vector<ClipPtr> parts;
    buildScene(engine, parts);
    auto backend = HeadlessBackend::create(engine, 1280, 768);
    double s = 0.5;
    for (auto _ : state) {
        // Grows 2 percent a frame from 0.5, passes 3 after 91 steps, then starts again at 0.5.
        s = s > 3 ? 0.5 : s * 1.02;
        for (auto& p : parts) p->transform.scaleX = p->transform.scaleY = s;
        backend->render();
    }
    state.counters["rasterised"] = double(backend->renderer().stats().rasterised);
}
BENCHMARK(BM_ScaleTweenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

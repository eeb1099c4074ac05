// Time to refuse the costliest package the budget turns away: one just under the package's
// byte limit, so it passes the size check and is read to its end, whose excess shows only at
// the last step the game's reader takes (the room's expansion, added up after the whole
// document is parsed). Beside it, one that breaks the JSON nesting limit at its very end (the
// measuring pass reads it all, no document is built) and one over the byte limit (refused by
// its size). Each figure is printed with the budget it is measured against.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/LevelPackage.h"
#include "platform/PackageBudget.h"
#include "runtime/LevelRoot.h"

using namespace mk;

namespace {

using json = nlohmann::json;

std::string withPaddingTo(json room, const std::string& tail, uint64_t bytes) {
    const std::string base = "{\"format\":\"murkhold-level\",\"version\":1,\"art\":{},\"room\":";
    room["_note"] = "";
    std::string roomText = room.dump();
    const uint64_t used = base.size() + roomText.size() + tail.size() + 1;
    roomText.insert(roomText.find("\"_note\":\"") + 9, std::string(bytes > used ? bytes - used : 0, 'x'));
    return base + roomText + tail + "}";
}

// Views that each hold every icon: the total crosses the limit late in the last step.
std::string lateExpansionPackage() {
    json room = {{"hubs", 1}, {"views", json::array()}, {"icons", json::array()}};
    for (int v = 0; v < 2900; ++v) room["views"].push_back({{"label", "v"}, {"kind", "closeup"}});
    const uint64_t icons = kPackageBudget.expandedChildren / 2800;
    for (uint64_t i = 0; i < icons; ++i) room["icons"].push_back({{"name", "i" + std::to_string(i)}, {"symbol", "s"}});
    return withPaddingTo(room, "", kPackageBudget.packageBytes - 16);
}

std::string lateNestingPackage() {
    const int depth = kPackageBudget.jsonDepth + 1;
    std::string tail = ",\"_last\":" + std::string(depth, '[') + std::string(depth, ']');
    return withPaddingTo(json{{"hubs", 1}, {"views", json::array()}}, tail, kPackageBudget.packageBytes - 16);
}

std::string oversizedPackage() {
    return withPaddingTo(json{{"hubs", 1}, {"views", json::array()}}, "", kPackageBudget.packageBytes + 1);
}

// The game's reader: the package, then the room as the level is built from it.
void BM_RefusePackage(benchmark::State& state, std::string (*make)(), const char* budget) {
    const std::string bytes = make();
    std::string error;
    for (auto _ : state) {
        ParsedPackage parsed = parseLevelPackage(bytes);
        if (parsed.ok()) {
            BuiltLevel built = buildLevelFromPackage(*parsed.package, "bench.mkl", "bench-refusal/");
            if (built.ok()) {
                state.SkipWithError("the package was accepted");
                break;
            }
            error = built.error;
        } else {
            error = parsed.error;
        }
        benchmark::DoNotOptimize(error.data());
    }
    state.counters["package_bytes"] = static_cast<double>(bytes.size());
    state.SetLabel(std::string("budget: ") + budget + "; refused with \"" + error.substr(0, 100) + "\"");
}

BENCHMARK_CAPTURE(BM_RefusePackage, LargestBreakingTheExpansion, &lateExpansionPackage,
                  "8 MiB a package, 500000 children once frames are expanded")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusePackage, LargestBreakingTheNesting, &lateNestingPackage,
                  "8 MiB a package, 64 levels of JSON")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefusePackage, OverTheByteLimit, &oversizedPackage, "8 MiB a package")
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Time to refuse the costliest package the budget turns away: one just under the package's
// byte limit, so it passes the size check and is read to its end, whose excess shows only at
// the last step the game's reader takes (the room's expansion, added up after the whole
// document is parsed). Beside it, one that breaks the JSON nesting limit at its very end (the
// measuring pass reads it all, no document is built) and one over the byte limit (refused by
// its size). Each figure is printed with the budget it is measured against.
#include <nlohmann/json.hpp>

#include "BenchReport.h"
#include "Benches.h"

#include "platform/LevelPackage.h"
#include "platform/PackageBudget.h"
#include "runtime/LevelRoot.h"

namespace mk::bench {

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

// The game's reader: the package, then the room as the level is built from it. Returns the
// refusal's message, empty when the package was accepted.
std::string refusalOf(const std::string& bytes) {
    ParsedPackage parsed = parseLevelPackage(bytes);
    if (!parsed.ok()) return parsed.error;
    BuiltLevel built = buildLevelFromPackage(*parsed.package, "bench.mkl", "bench-refusal/");
    return built.ok() ? std::string() : built.error;
}

}  // namespace

// Refusing costs time in proportion to the bytes read; half a second is what a player would
// wait at most for a broken download to turn into the Retry/Back overlay.
void benchPackageRefusal(const BenchOptions& options) {
    section("package budget: time to refuse the largest budget-breaking packages");
    struct Case {
        const char* name;
        std::string (*make)();
        const char* limit;
    };
    const Case cases[] = {
        {"refuse: largest breaking the expansion", &lateExpansionPackage, "500000 children once frames are expanded"},
        {"refuse: largest breaking the nesting", &lateNestingPackage, "64 levels of JSON"},
        {"refuse: over the byte limit", &oversizedPackage, "8 MiB a package"},
    };
    const int reps = options.quick ? 3 : 7;
    for (const Case& c : cases) {
        const std::string bytes = c.make();
        std::string error;
        std::vector<double> times;
        for (int i = 0; i < reps; ++i) {
            auto start = Clock::now();
            error = refusalOf(bytes);
            times.push_back(msSince(start));
        }
        if (error.empty()) {
            note(std::string(c.name) + ": the package was accepted");
            continue;
        }
        figure(c.name, median(times), "ms", 500,
               std::to_string(bytes.size()) + " B; limit " + c.limit + "; \"" + error.substr(0, 140) + "\"");
    }
}

}  // namespace mk::bench

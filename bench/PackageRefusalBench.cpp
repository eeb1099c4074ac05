// Time to refuse the costliest package the budget turns away: one just under the package's
// byte limit, so it passes the size check and is read to its end, whose excess shows only at
// the last step the game's reader takes (the room's expansion, added up after the whole
// document is parsed). Beside it, one that breaks the JSON nesting limit at its very end (the
// measuring pass reads it all, no document is built) and one over the byte limit (refused by
// its size), and one of 54 title pictures each within its own limits whose elements together
// are over the package's (it would take minutes to draw). Each figure is printed beside the time
// budget of a refusal, and the package budget it is measured against is named.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/art/ArtLibrary.h"
#include "BenchReport.h"
#include "Benches.h"
#include "platform/package/LevelPackage.h"
#include "platform/package/PackageBudget.h"
#include "platform/services/RegularFile.h"
#include "runtime/LevelRoot.h"
#include "shell/LevelLocations.h"

namespace mk {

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

// Level 1 as it ships, with 54 more title pictures of 4 095 elements covering the picture each:
// about 8 MB, every picture within its own limits. Before the pictures were weighed together it
// was accepted, and its title took minutes to draw.
std::string picturesTogetherPackage() {
    FileRead shipped = readRegularFile(shippedAssetDir() + "/" + levelPackageFileName(1), kPackageBudget.packageBytes);
    json package = json::parse(shipped.bytes, nullptr, /*allow_exceptions=*/false);
    if (!package.is_object()) return {};
    const std::string cover = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 600 400'>";
    std::string body;
    for (int i = 0; i < 4'094; ++i) body += "<rect width='600' height='400'/>";
    for (int i = 0; i < 54; ++i) {
        const std::string id = "cover" + std::to_string(i);
        package["art"][id] = cover + body + "</svg>";
        package["room"]["title"]["art"].push_back({{"art", id}});
    }
    return package.dump();
}

// The game's reader: the package, then the room as the level is built from it. Returns the
// reason, empty if the package was accepted.
std::string refusal(const std::string& bytes) {
    ParsedPackage parsed = parseLevelPackage(bytes);
    if (!parsed.ok()) return parsed.error;
    ArtLibrary art;
    return buildLevelFromPackage(*parsed.package, "bench.mkl", art, "bench-refusal/").error;
}

}  // namespace

namespace bench {

// What a hostile package may cost the player before the download's retry and back show.
constexpr double kRefusalBudgetMs = 500;

void benchPackageRefusal(const BenchOptions& options) {
    section("refusal of budget-breaking packages (the game's reader)");
    const int reps = options.quick ? 3 : 9;
    struct Case {
        const char* name;
        std::string (*make)();
    };
    const Case cases[] = {{"largest package, over the expansion limit at its end", &lateExpansionPackage},
                          {"largest package, over the JSON nesting limit at its end", &lateNestingPackage},
                          {"package over the byte limit", &oversizedPackage},
                          {"pictures each within their limits, over them together", &picturesTogetherPackage}};
    for (const Case& c : cases) {
        const std::string bytes = c.make();
        if (bytes.empty()) {
            note(std::string(c.name) + ": no shipped level to build it from");
            continue;
        }
        std::string reason;
        std::vector<double> times;
        for (int i = 0; i < reps; ++i) {
            auto start = Clock::now();
            reason = refusal(bytes);
            times.push_back(msSince(start));
        }
        if (reason.empty()) {
            note(std::string(c.name) + ": accepted, which it must not be");
            continue;
        }
        char size[32];
        std::snprintf(size, sizeof size, "%.2f MiB; ", bytes.size() / 1048576.0);
        figure(c.name, median(times), "ms", kRefusalBudgetMs, size + reason.substr(0, 90));
    }
    note("the package budget: " + std::to_string(kPackageBudget.packageBytes >> 20) + " MiB a package, " +
         std::to_string(kPackageBudget.jsonDepth) + " levels of JSON, " +
         std::to_string(kPackageBudget.expandedChildren) + " children once frames are expanded");
}

}  // namespace bench
}  // namespace mk

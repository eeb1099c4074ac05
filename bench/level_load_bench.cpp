// Time to bring each shipped level on screen: read its package from the Asset folder, check its
// signature when one lies beside it, parse and validate it, build its level root with its art
// and attach it under a container, then take it down again. Levels without a package are left
// out, so the figures cover whatever the build has shipped.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ArtLibrary.h"
#include "platform/Engine.h"
#include "platform/LevelPackage.h"
#include "platform/PackageSignature.h"
#include "runtime/LevelRoot.h"
#include "shell/LevelLocations.h"

using namespace mk;

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_LoadAndAttachShippedLevel(benchmark::State& state, int level) {
    const std::filesystem::path file = std::filesystem::path(shippedAssetDir()) / levelPackageFileName(level);
    const std::string key = readShippedPublicKey(appDataRoot());
    const bool signedFile = std::filesystem::exists(file.string() + ".sig");
    Engine engine{Services{}};
    auto container = Clip::create(makeSymbol("game1"));
    engine.stage().root().addChild(container);
    const std::string prefix = "bench-level" + std::to_string(level) + "/";
    for (auto _ : state) {
        std::string bytes = readFile(file);
        std::span<const uint8_t> view{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
        if (signedFile)
            if (auto problem = verifyPackage(key, level, view, readFile(file.string() + ".sig"))) {
                state.SkipWithError(problem->c_str());
                break;
            }
        ParsedPackage parsed = parseLevelPackage(view);
        if (!parsed.ok()) {
            state.SkipWithError(parsed.error.c_str());
            break;
        }
        BuiltLevel built = buildLevelFromPackage(*parsed.package, file.filename().string(), prefix);
        if (!built.ok()) {
            state.SkipWithError(built.error.c_str());
            break;
        }
        built.root->setPosition(100.05, -2);
        built.root->stopAt("start");
        container->addChildAt(built.root, 0);
        benchmark::DoNotOptimize(built.root->numChildren());
        container->removeChildAt(0);
        ArtLibrary::instance().removePrefix(prefix);
    }
    state.counters["package_bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

// One benchmark per shipped package found when the program starts.
const bool registered = [] {
    for (int level = 1; level <= kLastShippedLevel; ++level) {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::path(shippedAssetDir()) / levelPackageFileName(level), ec))
            continue;
        benchmark::RegisterBenchmark(("BM_LoadAndAttachShippedLevel/level" + std::to_string(level)).c_str(),
                                     BM_LoadAndAttachShippedLevel, level)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

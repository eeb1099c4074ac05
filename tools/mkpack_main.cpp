// mkpack ROOM_DIR OUT.mkl           packs one room folder (room.json + art/*.svg)
// mkpack --out DIR ROOM_DIR...      packs each folder into DIR/<folder name>.mkl
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/package/Version.h"
#include "tools/FileBytes.h"
#include "tools/RoomPacker.h"

namespace fs = std::filesystem;

static int usage() {
    std::fprintf(stderr, "usage: mkpack ROOM_DIR OUT.mkl\n       mkpack --out DIR ROOM_DIR...\n");
    return 2;
}

// Warnings are printed but do not fail the job. The output is written only after packing
// succeeded, so a room that cannot be packed leaves an existing file at that path alone.
static bool packOne(const fs::path& roomDir, const fs::path& out) {
    mk::tools::PackResult result = mk::tools::packRoomFolder(roomDir, mk::tools::runtimeRoomProblems());
    for (const auto& warning : result.warnings) std::fprintf(stderr, "mkpack: warning: %s\n", warning.c_str());
    if (!result.ok()) {
        std::fprintf(stderr, "mkpack: %s\n", result.error.c_str());
        return false;
    }
    if (auto error = mk::tools::writeFileBytes(out, result.packageBytes)) {
        std::fprintf(stderr, "mkpack: %s\n", error->c_str());
        return false;
    }
    return true;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::pair<fs::path, fs::path>> jobs;
    if (args.size() >= 2 && args[0] == "--out") {
        // Checked inside the branch so that "--out DIR" without rooms is a usage error and does
        // not fall through to the two-argument form as a folder named "--out".
        if (args.size() < 3) return usage();
        std::error_code ec;
        fs::create_directories(args[1], ec);
        for (size_t i = 2; i < args.size(); ++i) {
            fs::path dir = fs::path(args[i]).lexically_normal();
            // A trailing slash leaves the file name empty: "rooms/game1/" becomes "rooms/game1"
            // here, and the package is then named after game1.
            if (!dir.has_filename()) dir = dir.parent_path();
            jobs.emplace_back(dir, fs::path(args[1]) / (dir.filename().string() + mk::kPackageExtension));
        }
    } else if (args.size() == 2) {
        jobs.emplace_back(args[0], args[1]);
    } else {
        return usage();
    }
    bool ok = true;
    // packOne stands left of && so that the remaining rooms are still packed after one has failed.
    for (const auto& [dir, out] : jobs) ok = packOne(dir, out) && ok;
    return ok ? 0 : 1;
}

// roomshot [--show-icons] [--no-sheet] [--frame CLIP N]... [--all-flags V] [--set FLAG V]... [--view LABEL]...
//          ROOM_DIR OUT_DIR
// Renders a room folder's title, Views, end picture and a contact sheet to PNG files.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/RoomShot.h"

static int usage() {
    std::fprintf(stderr,
                 "usage: roomshot [--show-icons] [--no-sheet] [--frame CLIP N]... [--all-flags V] [--set FLAG V]...\n"
                 "                [--view LABEL]... ROOM_DIR OUT_DIR\n");
    return 2;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    mk::tools::RoomShotOptions options;
    std::vector<std::string> dirs;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Arguments still to come after this one: with five arguments and i = 2, two are left,
        // just enough for --frame or --set. It cannot wrap, as i is below the size.
        size_t left = args.size() - i - 1;
        if (a == "--show-icons") {
            options.showIcons = true;
        } else if (a == "--no-sheet") {
            options.contactSheet = false;
        } else if (a == "--frame" && left >= 2) {
            // Both values stay text here, unlike the --set value, which atof turns into a number
            // (0 for text that is not one).
            options.frames.emplace_back(args[i + 1], args[i + 2]);
            i += 2;
        } else if (a == "--set" && left >= 2) {
            options.flags.emplace_back(args[i + 1], std::atof(args[i + 2].c_str()));
            i += 2;
        } else if (a == "--all-flags" && left >= 1) {
            options.allFlags = std::atof(args[++i].c_str());
        } else if (a == "--view" && left >= 1) {
            options.onlyViews.push_back(args[++i]);
        } else if (!a.empty() && a[0] == '-') {
            // Also catches a known option with too few values after it, because its own branch did
            // not match. Values already taken by an option skip this test, so "--set FLAG -1"
            // works.
            return usage();
        } else {
            dirs.push_back(a);
        }
    }
    // The two folders are told apart by order alone, room first and output second; options may
    // stand between them.
    if (dirs.size() != 2) return usage();
    auto result = mk::tools::shootRoom(dirs[0], dirs[1], options);
    // Printed before the result is checked, so warnings show on a failed run too.
    for (const auto& w : result.warnings) std::fprintf(stderr, "roomshot: %s\n", w.c_str());
    if (!result.ok()) {
        std::fprintf(stderr, "roomshot: %s\n", result.error.c_str());
        return 1;
    }
    for (const auto& f : result.written) std::printf("%s\n", f.c_str());
    return 0;
}

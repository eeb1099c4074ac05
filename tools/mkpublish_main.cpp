// mkpublish --rooms DIR --out DIR (--key SECRET_KEY_FILE | --unsigned)
//           [--order game1,game2,...] [--first N] [--last N]
// Writes levelN.mkl and levelN.mkl.sig for N in first..last (default 11..100) from the packed
// rooms in --rooms (<room>.mkl); level N serves the room at position (N - 1) mod count.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tools/KeyFiles.h"
#include "tools/LevelPublisher.h"

static int usage() {
    std::fprintf(stderr,
                 "usage: mkpublish --rooms DIR --out DIR (--key SECRET_KEY_FILE | --unsigned)\n"
                 "                 [--order game1,game2,...] [--first N] [--last N]\n");
    return 2;
}

// Splits at commas and drops empty items, so "game1,,game2," gives game1 and game2. Spaces are
// kept as part of a name.
static std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    mk::tools::PublishOptions options;
    std::string keyFile;
    bool unsignedOutput = false, haveRooms = false, haveOut = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        // The comma operator keeps both assignments inside the one if branch. An option that needs
        // a value but comes last matches no branch and ends in usage().
        if (a == "--rooms" && hasValue) options.packedRoomsDir = args[++i], haveRooms = true;
        else if (a == "--out" && hasValue) options.outputDir = args[++i], haveOut = true;
        else if (a == "--key" && hasValue) keyFile = args[++i];
        else if (a == "--unsigned") unsignedOutput = true;
        else if (a == "--order" && hasValue) options.roomOrder = splitList(args[++i]);
        else if (a == "--first" && hasValue) options.firstLevel = std::atoi(args[++i].c_str());
        else if (a == "--last" && hasValue) options.lastLevel = std::atoi(args[++i].c_str());
        else return usage();
    }
    // Exactly one of --key and --unsigned must be given. With neither, both sides are true; with
    // both, both are false; either way they are equal and usage is shown. An empty --key value
    // counts as no key.
    if (!haveRooms || !haveOut || keyFile.empty() == !unsignedOutput) return usage();
    // With --unsigned the secret key is not assigned here, and publishLevels gets the options
    // without one from this tool. A key file that cannot be read stops the run before anything is
    // published.
    if (!keyFile.empty()) {
        std::string error;
        options.secretKeyHex = mk::tools::readSecretKeyFile(keyFile, &error);
        if (!options.secretKeyHex) {
            std::fprintf(stderr, "mkpublish: %s\n", error.c_str());
            return 1;
        }
    }
    // The report is printed in full whether or not there were errors, so the count of levels
    // written also appears on a failed run; only the exit status tells the two apart.
    mk::tools::PublishReport report = mk::tools::publishLevels(options);
    for (const auto& w : report.warnings) std::fprintf(stderr, "mkpublish: warning: %s\n", w.c_str());
    for (const auto& e : report.errors) std::fprintf(stderr, "mkpublish: %s\n", e.c_str());
    std::printf("mkpublish: %zu levels written to %s\n", report.levelsWritten.size(),
                options.outputDir.string().c_str());
    return report.ok() ? 0 : 1;
}

// mkcheck [--key HEX | --key-file FILE] [--level N] PACKAGE...
// Checks each package as the game reads it; with a key, also its "<package>.sig" (the level
// is taken from a "levelN.mkl" name unless --level gives it). Exit status 1 if any is faulty.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/package/PackageSignature.h"
#include "tools/FileBytes.h"
#include "tools/PackageChecker.h"

static int usage() {
    std::fprintf(stderr, "usage: mkcheck [--key HEX | --key-file FILE] [--level N] PACKAGE...\n");
    return 2;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    mk::tools::CheckOptions options;
    options.roomProblems = mk::tools::runtimeRoomProblems();
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--key" && hasValue) {
            options.publicKeyHex = args[++i];
        } else if (a == "--key-file" && hasValue) {
            std::string error;
            auto text = mk::tools::readFileBytes(args[++i], &error, mk::kKeyFileBytes);
            if (!text) {
                std::fprintf(stderr, "mkcheck: %s\n", error.c_str());
                return 2;
            }
            options.publicKeyHex = text->substr(0, text->find_first_of("\r\n"));
        } else if (a == "--level" && hasValue) {
            options.level = std::atoi(args[++i].c_str());
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) return usage();
    bool allSound = true;
    for (const auto& file : files) {
        auto problems = mk::tools::checkPackageFile(file, options);
        for (const auto& p : problems) std::printf("%s\n", p.c_str());
        if (problems.empty()) std::printf("%s: ok\n", file.c_str());
        allSound = allSound && problems.empty();
    }
    return allSound ? 0 : 1;
}

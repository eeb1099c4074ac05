// pubkey --secret SECRET_KEY_FILE --out FILE
// Writes the public key of the level publisher's secret key: the setting the app ships with.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/package/PackageSignature.h"
#include "tools/FileBytes.h"
#include "tools/KeyFiles.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 4 || args[0] != "--secret" || args[2] != "--out") {
        std::fprintf(stderr, "usage: pubkey --secret SECRET_KEY_FILE --out FILE\n");
        return 2;
    }
    std::string error;
    auto secret = mk::tools::readSecretKeyFile(args[1], &error);
    if (!secret) {
        std::fprintf(stderr, "pubkey: %s\n", error.c_str());
        return 1;
    }
    auto pub = mk::publicKeyOf(*secret);
    if (!pub) {
        std::fprintf(stderr, "pubkey: %s: not a usable secret key\n", args[1].c_str());
        return 1;
    }
    if (auto err = mk::tools::writeFileBytes(args[3], *pub + "\n")) {
        std::fprintf(stderr, "pubkey: %s\n", err->c_str());
        return 1;
    }
    return 0;
}

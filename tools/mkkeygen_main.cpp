// mkkeygen DIR [--replace]
// Makes the level-signing key pair in DIR (keep DIR out of the repository; the build uses its
// own folder for a development key) and prints the public key, the app's setting. An existing
// pair is kept unless --replace.
#include <cstdio>
#include <string>

#include "tools/KeyFiles.h"

int main(int argc, char** argv) {
    bool replace = argc == 3 && std::string(argv[2]) == "--replace";
    if (argc != 2 && !replace) {
        std::fprintf(stderr, "usage: mkkeygen DIR [--replace]\n");
        return 2;
    }
    mk::tools::KeyFileResult result = mk::tools::ensureKeyPair(argv[1], replace);
    if (!result.ok()) {
        std::fprintf(stderr, "mkkeygen: %s\n", result.error.c_str());
        return 1;
    }
    std::printf("%s\n", result.publicKeyHex.c_str());
    return 0;
}

/*
 * Registers the embedded pictures under prefixed ids, counting those the library accepts, and
 * later drops the splash group.
 */
#include "shell/ShellArt.h"

#include "platform/art/ArtLibrary.h"

namespace mk::shellart {

int registerShellArt(ArtLibrary& art) {
    int usable = 0;
    for (const EmbeddedPicture& p : embeddedPictures())
        if (art.add(id(p.name), p.svg)) ++usable;
    return usable;
}

void releaseSplashArt(ArtLibrary& art) { art.removePrefix(id("splash_")); }

}  // namespace mk::shellart

#include "shell/ShellArt.h"

#include "platform/art/ArtLibrary.h"

namespace mk::shellart {

int registerShellArt() {
    int usable = 0;
    for (const EmbeddedPicture& p : embeddedPictures())
        if (ArtLibrary::instance().add(id(p.name), p.svg)) ++usable;
    return usable;
}

void releaseSplashArt() { ArtLibrary::instance().removePrefix(id("splash_")); }

}  // namespace mk::shellart

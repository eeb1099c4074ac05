#pragma once
// The shell's own pictures (splash, home screen, level list, buttons, coin). They are compiled
// into the program from shell/art/*.svg and registered in the engine's ArtLibrary under
// "shell/" + the file's name, so the screens never depend on a data folder being in place.
#include <string>
#include <vector>

namespace mk {
class ArtLibrary;
}

namespace mk::shellart {

struct EmbeddedPicture {
    const char* name;  // the file name without ".svg"
    const char* svg;
};
const std::vector<EmbeddedPicture>& embeddedPictures();

// The ArtLibrary id of a shell picture.
inline std::string id(const std::string& name) { return "shell/" + name; }

// Registers every shell picture in `art` (again, if already there). Returns how many were
// usable.
int registerShellArt(ArtLibrary& art);

// Lets go of the pictures only the splash shows (named "splash_..."): once the app has moved on
// from the splash nothing shows it again, and their textures would stay for the whole session.
void releaseSplashArt(ArtLibrary& art);

}  // namespace mk::shellart

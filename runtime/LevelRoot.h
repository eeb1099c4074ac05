#pragma once
// The level root: the outermost clip of every level. Frame 1 "start" holds the title and its
// `play_btn`, frame 2 "game" the RoomClip `Gamemc`, the last frame "gover" the end picture.
// The host reads only the frame count and `enterplaybtn`, writes the two sound fields and
// replaces the scripts of frames 1, 2 and last; nothing else of a level is reached from outside.
#include <string>

#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "platform/package/LevelPackage.h"
#include "runtime/RoomDescription.h"

namespace mk {

class ArtLibrary;

class LevelRoot : public ClipBehaviour {
public:
    bool enterplaybtn = false;
    SoundAssetPtr maintmpbgSndObj;   // the click sound, written by the host
    SoundAssetPtr maintmpbgSndObj1;  // the pick-up sound, written by the host
    static LevelRoot* of(Clip& levelRoot) { return levelRoot.behaviour<LevelRoot>(); }
};

// Builds a level root from a read room description. Art ids of the description are looked up
// as `artPrefix` + id in `art`, the library of the engine the level is played in, where the
// backdrop's picture is registered too.
ClipPtr buildLevelRoot(RoomDescriptionPtr room, ArtLibrary& art, const std::string& artPrefix = {});

// What every level root draws behind its title and room, as a symbol of its own to be placed
// where a level root stands: a host may have it made before any level comes.
SymbolPtr levelBackdropSymbol(ArtLibrary& art);

// Reads, validates and builds a level from a package: its art is registered in `art` under
// `artPrefix` (remove it with ArtLibrary::removePrefix when the level goes).
struct BuiltLevel {
    ClipPtr root;       // set exactly when `error` is empty
    std::string error;
    bool ok() const { return root != nullptr; }
};
BuiltLevel buildLevelFromPackage(const LevelPackage& package, const std::string& fileName, ArtLibrary& art,
                                 const std::string& artPrefix);

}  // namespace mk

#include "runtime/LevelRoot.h"

#include <set>

#include "platform/art/ArtLibrary.h"
#include "platform/package/UntrustedText.h"
#include "runtime/RoomClip.h"
#include "runtime/SymbolBuilder.h"

namespace mk {

namespace {

// Play pressed: the flag first, then the move, because the host's frame-2 hook reads the flag
// inside that move.
void levelplaypagefun(Clip& button, PointerEvent&) {
    for (Clip* c = button.parent(); c; c = c->parent())
        if (LevelRoot* lr = LevelRoot::of(*c)) {
            lr->enterplaybtn = true;
            c->stopAt("game");
            return;
        }
}

// The level stands at (100.05, -2) on the stage but draws only its room's 600 x 484 units: the
// backdrop fills the rest of the stage, so the level list the level is hosted over can neither
// be seen nor tapped beside it (the in-level menu's button stands above the level).
constexpr Rect kStageInLevel{-100.05, 2, 800, 480};
constexpr const char* kBackdropArt = "runtime/level_backdrop";

void registerBackdropArt(ArtLibrary& art) {
    if (art.has(kBackdropArt)) return;
    art.add(kBackdropArt, R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 480">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="480" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#1c1824"/><stop offset="1" stop-color="#0c0a10"/></linearGradient></defs>
<rect x="0" y="0" width="800" height="480" fill="url(#g)"/>
<rect x="97" y="-4" width="606" height="488" fill="none" stroke="#8a6a2c" stroke-width="3"/>
</svg>)svg");
}

ArtPart backdropPart() {
    ArtPart a;
    a.art = kBackdropArt;
    a.transform.x = kStageInLevel.x;
    a.transform.y = kStageInLevel.y;
    return a;
}

}  // namespace

SymbolPtr levelBackdropSymbol(ArtLibrary& art) {
    registerBackdropArt(art);
    auto s = makeSymbol("LevelBackdrop");
    s->frames[0].art.push_back(backdropPart());
    return s;
}

ClipPtr buildLevelRoot(RoomDescriptionPtr room, ArtLibrary& art, const std::string& artPrefix) {
    if (!room) return nullptr;
    SymbolBuilder symbols(room->symbols, artPrefix);
    auto s = makeSymbol("LevelRoot", 3);
    s->frames[0].label = "start";
    s->frames[1].label = "game";
    s->frames[2].label = "gover";
    s->frames[0].art = symbols.staticParts(room->title.art);
    s->frames[2].art = symbols.staticParts(room->endArt);
    registerBackdropArt(art);
    for (FrameDef& f : s->frames) f.art.insert(f.art.begin(), backdropPart());
    s->hitArea = kStageInLevel;

    ChildPlacement play = symbols.placement(room->title.playButton);
    play.name = "play_btn";
    if (!play.symbol) play.symbol = makeSymbol("play_btn");
    play.init = [](Clip& btn) {
        btn.setFrameScript(1, [](Clip& self) {
            self.handCursor = true;
            self.onClick = levelplaypagefun;
        });
    };
    s->frames[0].children.push_back(play);

    ChildPlacement game;
    game.name = "Gamemc";
    game.symbol = buildRoomSymbol(room, symbols);
    game.transform = room->roomPlacement.transform;
    s->frames[1].children.push_back(game);

    s->init = [](Clip& c) {
        c.setBehaviour(std::make_shared<LevelRoot>());
        c.setFrameScript(1, [](Clip& self) {
            self.stop();
            if (LevelRoot* lr = LevelRoot::of(self)) lr->enterplaybtn = false;
        });
        c.setFrameScript(2, [](Clip& self) { self.stop(); });
    };
    return Clip::create(s, "LevelRoot");
}

BuiltLevel buildLevelFromPackage(const LevelPackage& package, const std::string& fileName, ArtLibrary& art,
                                 const std::string& artPrefix) {
    // In the checker's order and words, so that a refusal reads as mkcheck's first line does:
    // the pictures' sizes, then the room.
    auto sizeless = [&](const std::string& id) {
        return fileName + ": art " + quotedName(id) + ": the picture has no viewBox and no width and height";
    };
    for (auto& [id, svg] : package.art)
        if (!ArtLibrary::svgSize(svg)) return {nullptr, sizeless(id)};
    std::set<std::string> artIds;
    for (auto& [id, svg] : package.art) artIds.insert(id);
    const ArtWeights weights = artWeightsOf(package);
    ParsedRoom parsed = parseRoomDescription(package.room, fileName, nullptr, &artIds, &weights);
    if (!parsed.ok()) return {nullptr, parsed.error};
    for (auto& [id, svg] : package.art)
        if (!art.add(artPrefix + id, svg)) return {nullptr, sizeless(id)};
    return {buildLevelRoot(parsed.room, art, artPrefix), {}};
}

}  // namespace mk

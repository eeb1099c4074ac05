#include "runtime/LevelRoot.h"

#include <set>

#include "platform/ArtLibrary.h"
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

}  // namespace

ClipPtr buildLevelRoot(RoomDescriptionPtr room, const std::string& artPrefix) {
    if (!room) return nullptr;
    SymbolBuilder symbols(room->symbols, artPrefix);
    auto s = makeSymbol("LevelRoot", 3);
    s->frames[0].label = "start";
    s->frames[1].label = "game";
    s->frames[2].label = "gover";
    s->frames[0].art = symbols.staticParts(room->title.art);
    s->frames[2].art = symbols.staticParts(room->endArt);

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

BuiltLevel buildLevelFromPackage(const LevelPackage& package, const std::string& fileName,
                                 const std::string& artPrefix) {
    std::set<std::string> artIds;
    for (auto& [id, svg] : package.art) artIds.insert(id);
    ParsedRoom parsed = parseRoomDescription(package.room, fileName, nullptr, &artIds);
    if (!parsed.ok()) return {nullptr, parsed.error};
    for (auto& [id, svg] : package.art)
        if (!ArtLibrary::instance().add(artPrefix + id, svg))
            return {nullptr, fileName + ": art \"" + id + "\" has no usable size"};
    return {buildLevelRoot(parsed.room, artPrefix), {}};
}

}  // namespace mk

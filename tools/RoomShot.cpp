/*
 * Packs a room folder, reads the package back, builds its level on an off-screen stage and saves
 * what is drawn as PNG files. The pictures go into the engine's art library, the level root is
 * built from them, and the room is steered from title through the Views to the end. For a View the
 * order is enter, pose, save, then collect marks, since the marks follow the posed clips. Setup
 * errors end the run, while a picture that cannot be saved or a pose that finds nothing becomes a
 * warning.
 */
#include "tools/RoomShot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "platform/art/ArtLibrary.h"
#include "platform/services/ClockAndRandom.h"
#include "platform/display/Engine.h"
#include "platform/art/FontLibrary.h"
#include "platform/backends/HeadlessBackend.h"
#include "platform/audio/RecordingAudio.h"
#include "runtime/LevelRoot.h"
#include "runtime/RoomContext.h"
#include "runtime/RoomDescription.h"
#include "runtime/kinds/ClipKind.h"
#include "tools/RoomPacker.h"

namespace mk::tools {

namespace fs = std::filesystem;

namespace {

// Where the shell stands a level on the stage; the pictures show what the player sees.
constexpr double kLevelX = 100.05, kLevelY = -2;
// Adding the pictures, building the level and removing the pictures must all use this same prefix,
// or the level would look for ids that were not added.
const char* const kArtPrefix = "roomshot/";
// The room's flags run from hit to hit62 and from itmtaken to itmtaken35.
constexpr int kLastProgressFlag = 62, kLastTakenFlag = 35;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// What the sheet marks on a View: where its hotspots, pick-ups and click targets are.
struct Mark {
    Rect box;
    SDL_Color color;
};

struct Shot {
    std::string label;
    SurfacePtr picture;
    std::vector<Mark> marks;
};

// Draws four filled bars 2 pixels thick, inside the rectangle as long as its sides are at least 2.
// For a box at 10,10 of 20 by 20 the bottom bar starts at y 28 and the right one at x 28.
void outline(SDL_Surface* s, SDL_Rect r, SDL_Color c) {
    Uint32 v = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
    SDL_Rect edges[] = {{r.x, r.y, r.w, 2}, {r.x, r.y + r.h - 2, r.w, 2}, {r.x, r.y, 2, r.h}, {r.x + r.w - 2, r.y, 2, r.h}};
    for (auto& e : edges) SDL_FillRect(s, &e, v);
}

void drawLabel(SDL_Surface* sheet, FontLibrary& fonts, const std::string& text, int x, int y) {
    TTF_Font* font = fonts.font(true, 18);
    if (!font) return;  // without a font the cells stay in order, which still tells them apart
    SurfacePtr line(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!line) return;
    SDL_Rect at{x, y, line->w, line->h};
    SDL_BlitSurface(line.get(), nullptr, sheet, &at);
}

// All Views side by side at half size, each under its label, hotspots outlined in yellow,
// pick-ups in green and click targets in cyan.
bool writeSheet(const std::vector<Shot>& shots, const fs::path& file) {
    // Besides having nothing to draw, an empty list would make `cols` 0 and the row count below
    // divide by it.
    if (shots.empty()) return false;
    const int cellW = 400, cellH = 240, strip = 26, gap = 8;
    int cols = std::min<int>(3, static_cast<int>(shots.size()));
    // Rounds up: 7 shots give 3 columns and (7 + 2) / 3 = 3 rows, so the sheet is 3 * 400 + 4 * 8
    // = 1232 wide and 3 * 266 + 4 * 8 = 830 high.
    int rows = (static_cast<int>(shots.size()) + cols - 1) / cols;
    int w = cols * cellW + (cols + 1) * gap, h = rows * (cellH + strip) + (rows + 1) * gap;
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) return false;
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 40, 40, 48, 255));
    FontLibrary fonts;
    for (size_t i = 0; i < shots.size(); ++i) {
        int cx = gap + static_cast<int>(i % cols) * (cellW + gap);
        int cy = gap + static_cast<int>(i / cols) * (cellH + strip + gap);
        drawLabel(sheet.get(), fonts, shots[i].label, cx + 4, cy + 2);
        SDL_Rect dst{cx, cy + strip, cellW, cellH};
        SDL_BlitScaled(shots[i].picture.get(), nullptr, sheet.get(), &dst);
        // Marks are in stage pixels and must shrink with the picture: at 800 by 480 both factors
        // are 0.5, so a box at x 100 lands 50 pixels into the cell.
        double sx = double(cellW) / shots[i].picture->w, sy = double(cellH) / shots[i].picture->h;
        for (const Mark& m : shots[i].marks) {
            // The minimum of 4 pixels keeps a tiny target visible once it is scaled down.
            SDL_Rect r{dst.x + int(m.box.x * sx), dst.y + int(m.box.y * sy), std::max(4, int(m.box.w * sx)),
                       std::max(4, int(m.box.h * sy))};
            SDL_Rect clipped;
            // A box that overhangs the View is cut at the cell's edge, and one wholly outside is
            // dropped, so no outline strays into a neighbouring cell.
            if (SDL_IntersectRect(&r, &dst, &clipped)) outline(sheet.get(), clipped, m.color);
        }
    }
    return IMG_SavePNG(sheet.get(), file.string().c_str()) == 0;
}

// Reads the clips as they stand now, so call it while the View is shown and after pose(). Clips
// that are missing or hidden get no mark. Where boxes overlap, click targets are drawn over
// pick-ups, and pick-ups over hotspots.
std::vector<Mark> marksOf(RoomContext& room, const ViewDesc& view) {
    std::vector<Mark> marks;
    auto add = [&](const std::string& path, SDL_Color c) {
        if (Clip* clip = room.find(path); clip && clip->visible) marks.push_back({clip->stageBounds(), c});
    };
    for (auto& h : view.hotspots) add(h.name, {255, 220, 0, 255});
    for (auto& p : view.pickUps) add(p.name, {60, 230, 60, 255});
    for (auto& c : room.description().clicks)
        if (c.view == view.label) add(c.target, {0, 220, 255, 255});
    return marks;
}

// Runs once per View drawn, adding to `posed` the paths that took their frame. A path that fails
// on one View may still succeed on another, so the caller warns after the last View.
void pose(RoomContext& room, const RoomShotOptions& options, std::set<std::string>& posed) {
    if (options.showIcons)
        for (auto& icon : room.description().icons)
            if (Clip* c = room.find(icon.placement.name)) c->visible = true;
    for (auto& [path, frame] : options.frames) {
        Clip* c = room.find(path);
        if (!c) continue;
        char* end = nullptr;
        // The whole text must be a number to count as one: "12" is frame 12, but "12a" is tried as
        // a label. Numbers are clamped to the clip, so "0" becomes 1, and "99" on a clip of 40
        // frames becomes 40.
        long n = std::strtol(frame.c_str(), &end, 10);
        if (end && *end == 0 && !frame.empty())
            c->stopAt(static_cast<int>(std::clamp<long>(n, 1, c->totalFrames())));
        else if (c->frameOf(frame))
            c->stopAt(frame);
        else
            continue;
        posed.insert(path);
    }
}

}  // namespace

RoomShotResult shootRoom(const fs::path& roomDir, const fs::path& outDir, const RoomShotOptions& options) {
    RoomShotResult result;
    // No room check is passed, so a flawed description does not stop the packing; its problems are
    // gathered as warnings below. Budget and picture errors still end the run.
    PackResult packed = packRoomFolder(roomDir);
    result.warnings = packed.warnings;
    if (!packed.ok()) {
        result.error = packed.error;
        return result;
    }
    ParsedPackage package = parseLevelPackage(packed.packageBytes);
    if (!package.ok()) {
        result.error = package.error;
        return result;
    }
    std::set<std::string> artIds;
    for (auto& [id, svg] : package.package->art) artIds.insert(id);
    // A copy, because clips of unknown kind are about to be taken out of it.
    nlohmann::json roomJson = package.package->room;
    for (auto& p : roomDescriptionProblems(roomJson, "room.json", nullptr, &artIds)) result.warnings.push_back(p);
    // A room is often drawn before every kind it names exists: such instances are left out, so
    // the pictures can be looked at while the kinds are still being written.
    if (auto clips = roomJson.find("clips"); clips != roomJson.end() && clips->is_array()) {
        nlohmann::json known = nlohmann::json::array();
        for (auto& inst : *clips) {
            std::string kind = inst.is_object() ? inst.value("kind", std::string()) : std::string();
            if (ClipKindRegistry::builtin().find(kind))
                known.push_back(inst);
            else
                result.warnings.push_back("clip \"" + (inst.is_object() ? inst.value("name", std::string()) : std::string()) +
                                          "\" of unknown kind \"" + kind + "\" left out of the pictures");
        }
        *clips = std::move(known);
    }
    // Whatever is still wrong after the unknown kinds are gone is an error here, even if it was
    // listed above as a warning.
    ParsedRoom parsed = parseRoomDescription(roomJson, "room.json");
    if (!parsed.ok()) {
        result.error = parsed.error;
        return result;
    }
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (!fs::is_directory(outDir)) {
        result.error = outDir.string() + ": cannot make the folder";
        return result;
    }

    // A clock set by hand and a fixed seed keep time and chance from changing the pictures between
    // runs.
    ManualClock clock;
    SeededRandom random(1);
    Engine* enginePtr = nullptr;
    // Audio must exist before the engine, yet takes its time from it. The pointer closes that
    // circle, and until it is set the time reads 0.
    RecordingAudio audio([&] { return enginePtr ? enginePtr->timeMs() : 0.0; });
    Services services;
    services.clock = &clock;
    services.random = &random;
    services.audio = &audio;
    Engine engine(services);
    enginePtr = &engine;
    std::string backendError;
    auto backend = HeadlessBackend::create(engine, 800, 480, &backendError);
    if (!backend) {
        result.error = "no headless renderer: " + backendError;
        return result;
    }
    ArtLibrary& art = engine.art();
    for (auto& [id, svg] : package.package->art) art.add(kArtPrefix + id, svg);

    ClipPtr level = buildLevelRoot(parsed.room, art, kArtPrefix);
    level->setPosition(kLevelX, kLevelY);
    engine.stage().root().addChild(level);

    auto save = [&](const std::string& stem) {
        // Drawing has to come before saving, as changes to clips since the last render are not yet
        // on the surface. A failed save is a warning, so the remaining pictures are still made.
        backend->render();
        fs::path file = outDir / (stem + ".png");
        if (backend->savePng(file.string()))
            result.written.push_back(file.string());
        else
            result.warnings.push_back(file.string() + ": could not be written");
    };
    save("title");

    level->stopAt("game");
    // Looked up after the move to "game", since the room is expected on that frame.
    Clip* game = level->child("Gamemc");
    RoomContext* room = game ? game->behaviour<RoomContext>() : nullptr;
    if (!room) {
        result.error = "the level root made no room";
        art.removePrefix(kArtPrefix);
        return result;
    }
    if (options.allFlags) {
        // Number 0 stands for the bare name, so this sets "hit", "hit1" and on to "hit62".
        for (int n = 0; n <= kLastProgressFlag; ++n) room->setFlag("hit" + (n ? std::to_string(n) : ""), *options.allFlags);
        for (int n = 0; n <= kLastTakenFlag; ++n) room->setFlag("itmtaken" + (n ? std::to_string(n) : ""), *options.allFlags);
    }
    for (auto& [flag, value] : options.flags) room->setFlag(flag, value);

    std::vector<Shot> shots;
    std::set<std::string> posed;
    for (const ViewDesc& view : parsed.room->views) {
        if (!options.onlyViews.empty() &&
            std::find(options.onlyViews.begin(), options.onlyViews.end(), view.label) == options.onlyViews.end())
            continue;
        // Entering the View shown is no move; leave it first so its entry runs with the flags.
        if (room->currentView() == view.label) {
            // Any other View will do, so the first is taken. A room with a single View makes no
            // detour.
            for (const ViewDesc& other : parsed.room->views)
                if (other.label != view.label) {
                    room->goToView(other.label);
                    break;
                }
        }
        room->goToView(view.label);
        // Posing follows the entry, so that entering the View cannot undo the poses.
        pose(*room, options, posed);
        save(view.label);
        // The surface is copied because the next save draws over it, while the sheet is put
        // together after all the Views.
        shots.push_back({view.label, SurfacePtr(SDL_DuplicateSurface(backend->surface())), marksOf(*room, view)});
    }
    for (auto& [path, frame] : options.frames)
        if (!posed.count(path)) result.warnings.push_back("--frame " + path + " " + frame + ": no such clip or frame on any View");

    level->stopAt("gover");
    save("end");

    if (options.contactSheet) {
        fs::path file = outDir / "sheet.png";
        if (writeSheet(shots, file))
            result.written.push_back(file.string());
        else
            result.warnings.push_back(file.string() + ": could not be written");
    }
    // Taken down in reverse: the level leaves the stage and is released before the pictures it was
    // built from are removed.
    engine.stage().root().removeChild(level.get());
    level.reset();
    art.removePrefix(kArtPrefix);
    return result;
}

}  // namespace mk::tools

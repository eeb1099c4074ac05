#pragma once
// Pictures of a room folder (room.json + art/), as the game would draw them: the title, every
// View of the RoomClip, the end picture and a contact sheet of all Views. Room authors use it
// to look at their rooms without playing through them.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mk::tools {

struct RoomShotOptions {
    bool showIcons = false;      // every inventory icon shown, to check the bar
    bool contactSheet = true;
    // Clips posed on every View where they stand: path ("side1", "side5/st1") and frame
    // (a number or a label).
    std::vector<std::pair<std::string, std::string>> frames;
    // Every ProgressFlag and TakenFlag a room can have set to this value first (1: the room as
    // solved, every item taken), so a whole room's pictures in that state take one option.
    std::optional<double> allFlags;
    // Flags set on the room before the Views are entered (hotspots hidden by them, restores);
    // they are set after `allFlags`, so they can pick out exceptions to it.
    std::vector<std::pair<std::string, double>> flags;
    std::vector<std::string> onlyViews;  // empty: every View
};

struct RoomShotResult {
    std::vector<std::string> written;   // the PNG files made
    std::vector<std::string> warnings;  // what the room checker says, poses that found nothing
    std::string error;                  // set when nothing could be drawn
    bool ok() const { return error.empty(); }
};

// Renders into `outDir` (made when missing): title.png, one <label>.png per View, end.png and
// sheet.png. The level root stands where the shell puts it, so the pictures are the stage.
RoomShotResult shootRoom(const std::filesystem::path& roomDir, const std::filesystem::path& outDir,
                         const RoomShotOptions& options = {});

}  // namespace mk::tools

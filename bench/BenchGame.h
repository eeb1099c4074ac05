#pragma once
// The whole game, driven as a player drives it, for the benchmarks: the app's own Game object
// with a fresh save folder, moved through its screens by headless script lines, drawn by the
// headless backend at a chosen size (or left to a window the benchmark opens itself).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "platform/backends/HeadlessBackend.h"

namespace mk::bench {

// The nine rooms, by the level that serves each in the shipped order.
struct ShippedRoom {
    int level;
    const char* room;
};
inline constexpr ShippedRoom kRooms[] = {{1, "Game1"}, {2, "Game2"}, {3, "Game4"}, {4, "Game5"}, {5, "Game6"},
                                         {6, "Game7"}, {7, "Game8"}, {8, "Game9"}, {9, "Game10"}};
std::string roomLabel(const ShippedRoom& r);

class BenchGame {
public:
    // Headless (drawn at width x height) or for a window (nothing drawn here).
    BenchGame(int width, int height, bool window = false);
    ~BenchGame();

    Game& game() { return *game_; }
    Engine& engine() { return game_->engine(); }
    HeadlessBackend* headless() { return headless_.get(); }

    // Runs script lines; throws with the failing line when one fails.
    void run(const std::string& script);
    // From the start of the app to the level list, with coins for every room.
    void toLevelList();
    // Back from a hosted level (title or room) to page 1 of the level list.
    void leaveLevel();
    // Taps a level's button on the list (turning to its page first).
    void showLevelPage(int level);

    // Taps `path` and runs the loop, drawing every pass as the window does, until `shown`
    // holds after a drawn frame. Returns the real milliseconds from the tap to that frame.
    double tapUntilShown(const std::string& path, const std::function<bool()>& shown);
    // Draws the screen, runs the loop in real time for `ms` (the player looks at it; work the
    // game does ahead of time may run meanwhile, as the window's loop runs it while it has
    // nothing to draw), then draws again.
    void lookFor(double ms);
    bool titleShown();
    bool roomShown();

    void render();

private:
    std::filesystem::path folder_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<HeadlessBackend> headless_;
};

}  // namespace mk::bench

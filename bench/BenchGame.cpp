/*
 * Drives a complete Game through script lines against a temporary save folder and times how long
 * screens take to appear. Navigation helpers run scripts that end by checking the expected screen,
 * and a failed line becomes an exception. Simulated time moves only when the engine is ticked,
 * while waits and give-up limits use the real clock.
 */
#include "BenchGame.h"

#include <random>
#include <stdexcept>
#include <thread>

#include "BenchReport.h"
#include "app/ScriptDriver.h"
#include "shell/ShellRoot.h"

namespace mk::bench {

namespace {
constexpr int kLevelsPerPage = 6;
constexpr double kGiveUpMs = 20000;
}  // namespace

std::string roomLabel(const ShippedRoom& r) {
    return "level " + std::to_string(r.level) + " (" + r.room + ")";
}

BenchGame::BenchGame(int width, int height, bool window) {
    std::random_device rd;
    // The random suffix keeps benchmark processes from sharing saves.
    folder_ = std::filesystem::temp_directory_path() / ("murkhold-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder_);
    Options o;
    o.headless = !window;
    o.dataDir = folder_.string();
    // Clock and seed are fixed so that each run starts from the same state.
    o.clockMs = 1.7e12;
    o.seed = 7;
    game_ = std::make_unique<Game>(o);
    if (!window) {
        std::string error;
        headless_ = HeadlessBackend::create(engine(), width, height, &error);
        if (!headless_) throw std::runtime_error("no headless backend: " + error);
    }
}

BenchGame::~BenchGame() {
    // The backend was created on the game's engine, so it goes before the game that owns it.
    headless_.reset();
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void BenchGame::run(const std::string& script) {
    ScriptDriver driver(*game_);
    ScriptResult r = driver.runText(script);
    if (!r.ok) throw std::runtime_error("bench script line " + std::to_string(r.line) + ": " + r.message);
}

void BenchGame::toLevelList() {
    run("settle\ntap play_btn\nsettle\nexpect screen level_Page\n");
    game_->shell().kept.tcoin = 1'000'000;
}

void BenchGame::leaveLevel() {
    run("tap sett_menu/mc\ntap sett_menu/menu_btn\nsettle\ntap play_btn\nsettle\nexpect screen level_Page\n");
}

void BenchGame::showLevelPage(int level) {
    // Counts from page 1, so the list must be there on entry. Level 6 needs no tap (6 < 6 is
    // false); level 7 needs one, since 6 < 7 but 12 is not.
    for (int page = 1; page * kLevelsPerPage < level; ++page) run("tap next_btn\nsettle\n");
}

void BenchGame::render() {
    if (headless_) headless_->render();
}

double BenchGame::tapUntilShown(const std::string& path, const std::function<bool()>& shown) {
    // The clock starts before the script, so the work the tap itself triggers is counted.
    auto start = Clock::now();
    run("tap " + path + "\n");
    for (;;) {
        engine().tick(Engine::kFrameMs);
        render();
        // Checked after drawing, so the returned time includes the frame that shows the result.
        if (shown()) return msSince(start);
        if (msSince(start) > kGiveUpMs) throw std::runtime_error("nothing shown after tapping " + path);
    }
}

void BenchGame::lookFor(double ms) {
    // What is on the screen is drawn first: the player looks at it.
    render();
    auto start = Clock::now();
    // Real time already passed on to the engine. Passes ending at 4.1 and 8.3 ms tick it by 4.1
    // and then 4.2.
    double last = 0;
    while (last < ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        double now = msSince(start);
        engine().tick(now - last);
        last = now;
        // What the window's loop does while it has nothing to draw.
        if (headless_) headless_->renderer().pumpAhead();
    }
    render();
}

bool BenchGame::titleShown() {
    for (Clip* c : ScriptDriver::resolve(engine().stage().root(), "game1/play_btn")) {
        bool seen = c->onStage();
        // A clip is seen only if it and every ancestor are visible; one hidden parent rules it
        // out.
        for (Clip* p = c; p && seen; p = p->parent()) seen = p->visible;
        if (seen) return true;
    }
    return false;
}

bool BenchGame::roomShown() { return game_->viewLabel().has_value(); }

}  // namespace mk::bench

// The window shows what the game shows: the shell and a room played in a real window on a
// virtual X display, where the loop draws only when the stage says its picture changed. After
// each step of play the screen is read back and compared with a headless drawing of the same
// stage; a change the stage missed would leave the window's picture stale.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "platform/backends/HeadlessBackend.h"
#include "platform/backends/SdlWindowBackend.h"
#include "support/ShellFixture.h"
#include "tools/XvfbServer.h"

using namespace mk;

namespace {

// Mean difference per channel between the window's area of the screen and the headless picture.
double meanDifference(const std::vector<uint32_t>& screen, int screenW, int wx, int wy, const HeadlessBackend& h) {
    double sum = 0;
    for (int y = 0; y < h.height(); ++y)
        for (int x = 0; x < h.width(); ++x) {
            uint32_t s = screen[size_t(wy + y) * size_t(screenW) + size_t(wx + x)];
            Rgba p = h.pixel(x, y);
            sum += std::abs(int((s >> 16) & 0xff) - p.r) + std::abs(int((s >> 8) & 0xff) - p.g) +
                   std::abs(int(s & 0xff) - p.b);
        }
    return sum / (3.0 * h.width() * h.height());
}

}  // namespace

TEST(WindowPicture, TheWindowNeverShowsAStalePicture) {
    std::string why;
    auto x = tools::XvfbServer::start(1280, 720, &why);
    ASSERT_TRUE(x) << why;
    tools::useXDisplay(x->display());
    test::TempFolder folder;
    Options o;
    o.dataDir = folder.path.string();
    o.clockMs = 1.7e12;
    o.seed = 3;
    Game game(o);
    auto window = SdlWindowBackend::open(game.engine(), WindowOptions{}, &why);
    ASSERT_TRUE(window) << why;
    int ww = 0, wh = 0, wx = 0, wy = 0;
    SDL_GetWindowSize(window->window(), &ww, &wh);
    SDL_GetWindowPosition(window->window(), &wx, &wy);
    auto headless = HeadlessBackend::create(game.engine(), ww, wh, &why);
    ASSERT_TRUE(headless) << why;
    ScriptDriver driver(game);

    const char* steps[] = {
        "frames 30",                  // the start-up animation, part way
        "settle",                     // the home screen
        "tap play_btn\nsettle",       // the level list
        "tap next_btn\nsettle",       // its second page
        "tap pre_btn\nsettle",
        "tap Level1\nsettle",         // the title
        "tap play_btn\nsettle",       // the room
        "tap Gamemc/click1\nsettle",  // a close-up
        "tap sett_menu/mc\nsettle",   // the in-level menu opens
        "tap sett_menu/close_btn_level\nsettle",
    };
    double worst = 0, stale = 0;
    std::vector<uint32_t> previous;
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        ScriptResult r = driver.runText(step);
        ASSERT_TRUE(r.ok) << r.message;
        // The loop as the player's window runs it: a frame only if the stage changed.
        for (int i = 0; i < 3; ++i) {
            window->step(0);
            SDL_Delay(15);
        }
        headless->render();
        int sw = 0, sh = 0;
        std::vector<uint32_t> screen = x->screenPixels(sw, sh);
        ASSERT_EQ(screen.size(), size_t(1280 * 720));
        double d = meanDifference(screen, sw, wx, wy, *headless);
        EXPECT_LT(d, 4.0) << "the window does not show what the stage shows";
        worst = std::max(worst, d);
        if (!previous.empty()) stale = std::max(stale, meanDifference(previous, sw, wx, wy, *headless));
        previous = screen;
    }
    // The steps change the picture for real: the previous screen would be far off.
    EXPECT_GT(stale, 10 * std::max(worst, 0.5));
}

// Every View of every room stays inside the room's frame: the level is hosted over a backdrop
// that fills the stage beside the room's 600 units, and a close-up whose art spills into those
// margins shows the wrong picture there (another floor, half a rug). Each room is drawn as
// roomshot draws it, in its start state and with every flag set, and the margins of each View
// must be the plain backdrop: a vertical gradient, so one colour along each row.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "support/TestPaths.h"
#include "tools/RoomShot.h"

namespace fs = std::filesystem;

namespace {

// Stage columns beside the backdrop's frame line (drawn 3 units wide at x 97 and 703).
constexpr int kLeftMarginEnd = 94, kRightMarginStart = 707;
// The backdrop's gradient, top to bottom; a pixel within this of the row's expected colour
// is backdrop (the raster rounds, and dithers nothing).
constexpr int kTopRgb[3] = {0x1c, 0x18, 0x24}, kBottomRgb[3] = {0x0c, 0x0a, 0x10};
constexpr int kTolerance = 4;

// How many margin pixels of the picture are not the backdrop.
int strayMarginPixels(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int stray = 0;
    for (int y = 0; y < s->h; ++y) {
        const double t = (y + 0.5) / s->h;
        int want[3];
        for (int k = 0; k < 3; ++k) want[k] = int(kTopRgb[k] + (kBottomRgb[k] - kTopRgb[k]) * t + 0.5);
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            if (x > kLeftMarginEnd && x < kRightMarginStart) continue;
            const uint8_t* p = row + x * 4;
            for (int k = 0; k < 3; ++k)
                if (std::abs(p[k] - want[k]) > kTolerance) {
                    ++stray;
                    break;
                }
        }
    }
    SDL_FreeSurface(s);
    return stray;
}

class RoomFrame : public ::testing::TestWithParam<const char*> {};

TEST_P(RoomFrame, NoViewDrawsOutsideTheFrameInEitherState) {
    const fs::path room = fs::path(mk::test::sourceDir()).parent_path() / "levels" / GetParam();
    mk::test::TempFolder out;
    for (bool solved : {false, true}) {
        mk::tools::RoomShotOptions options;
        options.contactSheet = false;
        if (solved) options.allFlags = 1;
        const fs::path folder = out.path / (solved ? "solved" : "start");
        auto shots = mk::tools::shootRoom(room, folder, options);
        ASSERT_TRUE(shots.ok()) << shots.error;
        std::vector<std::string> spilled;
        for (const std::string& file : shots.written) {
            const std::string name = fs::path(file).stem().string();
            if (name.rfind("img", 0) != 0 && name != "gate") continue;
            const int stray = strayMarginPixels(file);
            if (stray != 0) spilled.push_back(name + " (" + std::to_string(stray) + " px)");
        }
        EXPECT_TRUE(spilled.empty()) << GetParam() << (solved ? " solved: " : " at the start: ")
                                     << ::testing::PrintToString(spilled);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomFrame,
                         ::testing::Values("game1", "game2", "game4", "game5", "game6", "game7", "game8",
                                           "game9", "game10"));

}  // namespace

// The window opens at the largest size with the stage's proportions that fits the screen, so
// the whole stage is on the screen: checked on virtual X displays of a laptop's and a desktop's
// size by reading the screen itself back, and on its arithmetic alone.
#include <gtest/gtest.h>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "platform/backends/SdlWindowBackend.h"
#include "platform/backends/WindowFit.h"
#include "tools/XvfbServer.h"

using namespace mk;

TEST(WindowFit, LargestStageShapedRectInsideTheUsableAreaAndItsFrame) {
    struct Case {
        PixelRect usable;
        WindowBorders borders;
        PixelRect expected;
    };
    const Case cases[] = {
        {{0, 0, 1280, 720}, {}, {40, 0, 1200, 720}},          // wider than the stage: height rules
        {{0, 0, 1920, 1080}, {}, {60, 0, 1800, 1080}},
        {{0, 0, 1280, 1024}, {}, {0, 128, 1280, 768}},        // taller: width rules
        {{0, 27, 1366, 741}, {}, {65, 27, 1235, 741}},        // below a top bar
        {{0, 0, 1280, 720}, {30, 2, 2, 2}, {67, 30, 1146, 688}},  // decorations must fit too
        {{100, 50, 800, 480}, {}, {100, 50, 800, 480}},       // exactly the stage's shape
        {{0, 0, 0, 0}, {}, {0, 0, 1, 1}},                     // nonsense from the system: still a window
    };
    for (const Case& c : cases) {
        PixelRect r = fitStageWindow(c.usable, c.borders);
        EXPECT_EQ(r, c.expected) << c.usable.w << "x" << c.usable.h;
    }
}

namespace {

struct Marker {
    const char* id;
    const char* colour;
    unsigned long pixel;
    double x, y;  // stage position of the 40 x 40 marker
};

bool near(unsigned long a, unsigned long b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 24) return false;
    return true;
}

}  // namespace

TEST(WindowFitsTheScreen, TheWholeStageIsOnTheScreen) {
    const Marker markers[] = {{"fit/tl", "#ff0000", 0xff0000, 0, 0},
                              {"fit/tr", "#00ff00", 0x00ff00, kStageWidth - 40, 0},
                              {"fit/bl", "#ffff00", 0xffff00, 0, kStageHeight - 40},
                              {"fit/br", "#ff00ff", 0xff00ff, kStageWidth - 40, kStageHeight - 40}};
    const unsigned long backdrop = 0x2080c0;
    for (auto [sw, sh] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
        std::string why;
        auto x = tools::XvfbServer::start(sw, sh, &why);
        ASSERT_TRUE(x) << why;
        tools::useXDisplay(x->display());
        Engine engine{Services{}};
        engine.art().add("fit/backdrop",
                         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'><rect width='800' "
                         "height='480' fill='#2080c0'/></svg>");
        for (const Marker& m : markers)
            engine.art().add(m.id, std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>"
                                               "<rect width='40' height='40' fill='") +
                                       m.colour + "'/></svg>");
        auto stage = makeSymbol("stage");
        stage->frames[0].art.push_back({"fit/backdrop", {}, {}});
        for (const Marker& m : markers) stage->frames[0].art.push_back({m.id, {m.x, m.y, 1, 1, 0}, {}});
        engine.stage().root().addChild(Clip::create(stage));

        auto window = SdlWindowBackend::open(engine, WindowOptions{}, &why);
        ASSERT_TRUE(window) << why;
        for (int i = 0; i < 5; ++i) {
            window->step(16);
            SDL_Delay(20);
        }
        ASSERT_GE(window->framesDrawn(), 1u);
        int width = 0, height = 0;
        std::vector<uint32_t> screen = x->screenPixels(width, height);
        ASSERT_EQ(screen.size(), size_t(sw) * size_t(sh));
        // Init-capture: clang before 16 cannot capture a structured binding.
        auto at = [&screen, rowPixels = size_t(sw)](int px, int py) -> unsigned long {
            return screen[size_t(py) * rowPixels + size_t(px)];
        };
        // The stage's extent on the screen: every pixel of the backdrop or a marker.
        int left = sw, top = sh, right = -1, bottom = -1;
        for (int py = 0; py < sh; ++py)
            for (int px = 0; px < sw; ++px) {
                unsigned long p = at(px, py);
                bool stagePixel = near(p, backdrop);
                for (const Marker& m : markers) stagePixel = stagePixel || near(p, m.pixel);
                if (!stagePixel) continue;
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
        ASSERT_GE(right, 0) << "no stage on the screen";
        int w = right - left + 1, h = bottom - top + 1;
        // As large as the screen allows, in the stage's proportions.
        EXPECT_EQ(h, sh);
        EXPECT_NEAR(double(w) / h, kStageWidth / kStageHeight, 0.01);
        // Each corner of the stage shows its own marker, so no edge of the stage is cut off.
        const int inset = 4;
        EXPECT_TRUE(near(at(left + inset, top + inset), markers[0].pixel));
        EXPECT_TRUE(near(at(right - inset, top + inset), markers[1].pixel));
        EXPECT_TRUE(near(at(left + inset, bottom - inset), markers[2].pixel));
        EXPECT_TRUE(near(at(right - inset, bottom - inset), markers[3].pixel));
    }
}

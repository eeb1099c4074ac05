// The shell's screens as drawn: each screen shows its art where the player expects it.
// Set MURKHOLD_SHOT_DIR to a folder to keep the pictures (shell_splash.png and so on).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backends/HeadlessBackend.h"
#include "support/ShellFixture.h"

using namespace mk;
using mk::test::ShellFixture;

namespace {

struct ShellScreens : ShellFixture {
    std::unique_ptr<HeadlessBackend> backend;

    void SetUp() override {
        start();
        backend = HeadlessBackend::create(*engine, 800, 480);
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        backend.reset();
        ShellFixture::TearDown();
    }
    void shot(const std::string& name) {
        backend->render();
        if (const char* dir = std::getenv("MURKHOLD_SHOT_DIR")) {
            EXPECT_TRUE(backend->savePng(std::string(dir) + "/shell_" + name + ".png"));
        }
    }
    Rgba centreOf(const std::string& path) {
        Rect r = named(path).stageBounds();
        return backend->pixel(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2));
    }
};

bool dark(Rgba c) { return c.r < 40 && c.g < 40 && c.b < 40; }

}  // namespace

TEST_F(ShellScreens, SplashHomeAndLevelListAreDrawn) {
    frames(30);
    shot("splash_30");
    frames(40);
    shot("splash_70");
    frames(ShellRoot::kSplashEndFrame - 70);
    ASSERT_EQ(shell->screen(), "Home_Page");
    shot("home");
    Rgba play = backend->pixel(350, 280);  // the play button's green face, left of its arrow
    EXPECT_GT(play.g, play.r);
    EXPECT_GT(play.g, 80);
    tap(named("play_btn"));
    shot("levels_page1");
    EXPECT_FALSE(dark(centreOf("levelsel/Level2")));
    Rgba coin = backend->pixel(651, 31);  // the counter's coin
    EXPECT_GT(coin.r, 150);
    EXPECT_GT(coin.r, coin.b + 60);
    showPage(14);
    shell->kept.unlock(80) = true;
    shell->addstartlevelfun();
    shot("levels_page14");
    EXPECT_FALSE(dark(centreOf("levelsel/android_btn_promo")));
    showPage(17);
    shot("levels_page17");
}

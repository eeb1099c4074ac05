// Renders the menu, the walkthrough panel, the exit dialog, the store, the gift box and the
// advert busy overlays to PNG
// files under the build folder, so their art can be looked at; each must draw its panel over
// the list.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <sstream>

#include "platform/art/FontLibrary.h"
#include "platform/backends/HeadlessBackend.h"
#include "shell/AdvertsOverlays.h"
#include "shell/DownloadOverlay.h"
#include "support/AssembledShell.h"

using namespace mk;

namespace {

struct PanelShots : test::AssembledShell {
    std::unique_ptr<HeadlessBackend> backend;
    std::filesystem::path folderOut = std::filesystem::path(MURKHOLD_BINARY_DIR) / "shots";

    // The backend draws the engine's art, so it goes before the engine does.
    void TearDown() override {
        backend.reset();
        AssembledShell::TearDown();
    }

    void shot(const std::string& name) {
        if (!backend) backend = HeadlessBackend::create(*engine);
        ASSERT_TRUE(backend);
        backend->render();
        std::filesystem::create_directories(folderOut);
        EXPECT_TRUE(backend->savePng((folderOut / (name + ".png")).string()));
        // The middle of the stage is covered by the panel shown, not by the list's backdrop.
        Rgba mid = backend->pixel(400, 240);
        EXPECT_GE(mid.a, 250) << name;
    }
};

// Every text field under `c` whose text is wider than its box, as "name: text (W px in a B px box)".
// Text is laid out on one line per line break and never wraps, so a longer line spills out of
// the panel it stands on.
void collectOverflows(const Clip& c, FontLibrary& fonts, std::vector<std::string>& out) {
    if (c.isText() && !c.text().empty()) {
        const TextStyle& style = *c.symbol().text;
        TTF_Font* font = fonts.font(style.bold, int(std::lround(style.sizePx)));
        std::istringstream lines(c.text());
        for (std::string line; font && std::getline(lines, line);) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 && w > style.boxW)
                out.push_back(c.name() + ": \"" + line + "\" (" + std::to_string(w) + " px in a " +
                              std::to_string(int(style.boxW)) + " px box)");
        }
    }
    for (const auto& child : c.children()) collectOverflows(*child, fonts, out);
}

}  // namespace

TEST_F(PanelShots, EveryTextOfTheHomePageAndTheLevelListFitsItsBox) {
    FontLibrary fonts;
    if (fonts.path(true).empty()) GTEST_SKIP() << "no font to measure with";
    start();
    std::vector<std::string> overflows;
    frames(ShellRoot::kSplashEndFrame);
    collectOverflows(shell().clip(), fonts, overflows);
    tap("play_btn");
    collectOverflows(shell().clip(), fonts, overflows);
    EXPECT_TRUE(overflows.empty()) << ::testing::PrintToString(overflows);
}

TEST_F(PanelShots, EveryPanelDrawsOverTheList) {
    start();
    shell().kept.tcoin = 40;
    toLevelPage();
    fakeHostedRoom(2);
    shot("menu_closed");
    tap("sett_menu/mc");
    shot("menu_open");
    tap("sett_menu/walknum_btn");
    shot("walkthrough_pay");
    tap("sett_menu/walkmc_recoin/close_btn1");
    tap("sett_menu/close_btn_level");
    shell().kept.tcoin = 10;
    tap("sett_menu/mc");
    tap("sett_menu/walknum_btn");
    shot("walkthrough_too_few");
    tap("sett_menu/walkmc_recoin/txtmc/storebtn1");
    shot("store");
    tap("store_mc/menu_buymc/day_earn");
    shot("gift_closed");
    random.next.push_back(0.75);
    tap("gift_boxmc/mc_giftbox_anim");
    frames(30);
    shot("gift_opened");
    tap("gift_boxmc/close_btnmc");
    shot("store_gift_taken");
    tap("store_mc/Close_btn");
    named("Exit_mc").visible = true;
    shot("exit_dialog");
    named("Exit_mc").visible = false;

    // The download overlay part way, then failed there: the percentage stays, the caption says so.
    Clip& load = named("server_load");
    load.visible = true;
    named("server_load/progress_bar").stopAt(37);
    named("server_load/txt").setText("37%");
    shot("download_loading");
    for (const char* part : {"error_mc", "refresh_btn", "home_btn"}) named(std::string("server_load/") + part).visible = true;
    named("server_load/title_txt").setText(downloadoverlay::kFailedCaption);
    shot("download_failed");
    FontLibrary fonts;
    std::vector<std::string> overflows;
    collectOverflows(load, fonts, overflows);
    EXPECT_TRUE(overflows.empty()) << ::testing::PrintToString(overflows);
    load.visible = false;
}

TEST_F(PanelShots, TheAdvertBusyOverlaysShowARingThatTurns) {
    start();
    toLevelPage();
    // The ring's top dot is the bright head on the first frame and fades as the head runs on.
    const int topX = 400, topY = 194;
    for (const char* name : {"mcadload", "LoaderAnim"}) {
        advertsoverlays::showBusy(named(name), true);
        shot(std::string(name) + "_1");
        Rgba head = backend->pixel(topX, topY);
        frames(advertsoverlays::kSpinnerFrames / 2);
        shot(std::string(name) + "_2");
        Rgba later = backend->pixel(topX, topY);
        EXPECT_GT(int(head.r) + head.g + head.b, int(later.r) + later.g + later.b + 60) << name;
        advertsoverlays::showBusy(named(name), false);
    }
}

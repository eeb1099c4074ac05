// A loaded level waits behind the download overlay until the window has made its title, and
// only there: headless nothing makes pictures ahead, and the level is attached at once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/art/ArtLibrary.h"
#include "platform/backends/HeadlessBackend.h"
#include "platform/display/Engine.h"
#include "shell/WhenPictureMade.h"
#include "support/TestArt.h"

using namespace mk;

namespace {

struct WhenPictureMade : ::testing::Test {
    Engine engine{Services{}};
    Stage& stage = engine.stage();
    SymbolPtr title = [] {
        auto s = makeSymbol("title");
        s->frames[0].art.push_back({"wpm/title", Transform{}, Tint{}});
        return s;
    }();
    int attached = 0;
    bool wanted = true;

    void SetUp() override { engine.art().add("wpm/title", test::squareSvg("#c80")); }
    void TearDown() override { engine.art().removePrefix("wpm/"); }
    void wait(double maxWaitMs = 60'000) {
        whenPictureMade("title", title, Matrix{}, [this] { return wanted; }, [this] { ++attached; }, maxWaitMs);
    }
};

}  // namespace

TEST_F(WhenPictureMade, HeadlessTheLevelIsAttachedAtOnce) {
    wait();
    EXPECT_EQ(attached, 1);
    EXPECT_FALSE(engine.hasPollers());
    EXPECT_TRUE(stage.expectedSoon().empty());
}

TEST_F(WhenPictureMade, AWindowAttachesItOnceItsRendererHasMadeTheTitle) {
    auto backend = HeadlessBackend::create(engine, 800, 480);
    stage.setExpectedPicturesMade(true);  // as the window's renderer does
    wait();
    backend->render();
    engine.tick(0);
    EXPECT_EQ(attached, 0);
    EXPECT_TRUE(engine.hasPollers());  // pending, as a download is
    // The loop's idle passes make it; the next tick attaches.
    for (int i = 0; i < 2000 && !stage.expectedMade("title"); ++i) {
        backend->renderer().pumpAhead();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(stage.expectedMade("title"));
    engine.tick(0);
    EXPECT_EQ(attached, 1);
    EXPECT_TRUE(stage.expectedSoon().empty());
    // Drawn from what was made: nothing more is rasterised for the frame that shows it.
    const uint64_t made = backend->renderer().stats().rasterised;
    stage.root().addChild(Clip::create(title));
    backend->render();
    EXPECT_EQ(backend->renderer().stats().rasterised, made);
}

TEST_F(WhenPictureMade, AWaitEndsWhenTheLoadIsGivenUpOrTooSlow) {
    stage.setExpectedPicturesMade(true);  // nothing draws: the title is never made
    struct Case {
        const char* what;
        bool wanted;
        double maxWaitMs;
        int attached;
    };
    for (const Case& c : {Case{"given up", false, 60'000, 0}, Case{"too slow", true, 1, 1}}) {
        attached = 0;
        wanted = true;
        wait(c.maxWaitMs);
        engine.tick(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        wanted = c.wanted;
        engine.tick(0);
        EXPECT_EQ(attached, c.attached) << c.what;
        EXPECT_FALSE(engine.hasPollers()) << c.what;
        EXPECT_TRUE(stage.expectedSoon().empty()) << c.what;
    }
}

TEST_F(WhenPictureMade, AWaitGivenUpLeavesTheNextWaitUnderItsNameItsPicture) {
    stage.setExpectedPicturesMade(true);  // nothing draws: the test marks the picture made
    SymbolPtr next = [] {
        auto s = makeSymbol("next title");
        s->frames[0].art.push_back({"wpm/title", Transform{}, Tint{}});
        return s;
    }();
    int nextAttached = 0;
    wait();
    whenPictureMade("title", next, Matrix{}, [] { return true; }, [&] { ++nextAttached; }, 60'000);
    wanted = false;  // the first load is given up after the next one began waiting
    engine.tick(0);
    EXPECT_EQ(attached, 0);
    ASSERT_EQ(stage.expectedSoon().count("title"), 1u) << "the next wait's picture was forgotten";
    EXPECT_EQ(stage.expectedSoon().at("title").symbol, next);
    stage.noteExpectedMade("title");
    engine.tick(0);
    EXPECT_EQ(nextAttached, 1);
    EXPECT_FALSE(engine.hasPollers());
    EXPECT_TRUE(stage.expectedSoon().empty());
}

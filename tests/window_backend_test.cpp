// How the window backend turns SDL's events into stage input and lifecycle calls. Runs on
// SDL's offscreen video driver; events are handed in directly, as the loop would.
#include <gtest/gtest.h>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "platform/backends/SdlWindowBackend.h"

using namespace mk;

namespace {

struct WindowBackend : ::testing::Test {
    Engine engine{Services{}};
    std::unique_ptr<SdlWindowBackend> window;
    std::vector<std::string> log;

    void SetUp() override {
        std::string error;
        window = SdlWindowBackend::open(engine, WindowOptions{"test", 1600, 960}, &error);
        if (!window) GTEST_SKIP() << "no window: " << error;
        Lifecycle& lc = engine.lifecycle();
        lc.onActivate = [this] { log.push_back("activate"); };
        lc.onDeactivate = [this] { log.push_back("deactivate"); };
        lc.onExiting = [this] { log.push_back("exiting"); };
    }

    // A clip covering the whole stage that records where it was pressed and released.
    ClipPtr pad() {
        auto s = makeSymbol("pad");
        s->hitArea = Rect{0, 0, kStageWidth, kStageHeight};
        auto c = Clip::create(s);
        c->onPress = [this](Clip&, PointerEvent& e) {
            log.push_back("press " + std::to_string(int(e.stage.x)) + "," + std::to_string(int(e.stage.y)));
        };
        c->onRelease = [this](Clip&, PointerEvent&) { log.push_back("release"); };
        engine.stage().root().addChild(c);
        return c;
    }

    void send(SDL_Event e) { window->handleEvent(e); }
    void windowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        send(e);
    }
    void mouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        send(e);
    }
    void backKey() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        send(e);
    }
};

}  // namespace

TEST_F(WindowBackend, MouseAndFingersArriveInStageUnits) {
    auto p = pad();
    int w = 0, h = 0;
    SDL_GetWindowSize(window->window(), &w, &h);
    mouseButton(SDL_MOUSEBUTTONDOWN, w / 2, h / 4);
    mouseButton(SDL_MOUSEBUTTONUP, w / 2, h / 4);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 1;
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.5f;
    send(f);
    EXPECT_EQ(log, (std::vector<std::string>{"press 400,120", "release", "press 200,240"}));
}

TEST_F(WindowBackend, TouchEchoedAsMouseIsNotPressedTwice) {
    auto p = pad();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    send(e);
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowBackend, LeavingTheWindowWhilePressedCancelsThePress) {
    auto p = pad();
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    windowEvent(SDL_WINDOWEVENT_LEAVE);
    EXPECT_FALSE(engine.stage().pointerIsDown());
}

TEST_F(WindowBackend, EachActivityChangeIsReportedOnce) {
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(WindowBackend, QuitReportsExitingAndEndsTheLoop) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    send(e);
    EXPECT_EQ(log, (std::vector<std::string>{"exiting"}));
    EXPECT_TRUE(engine.lifecycle().quitRequested);
    EXPECT_FALSE(window->step(16));
}

TEST_F(WindowBackend, QuitAskedByTheGameAlsoReportsExitingOnce) {
    // The exit dialog ends the app through the lifecycle's quit, not through an SDL event.
    engine.lifecycle().quit();
    window->run();
    EXPECT_EQ(log, (std::vector<std::string>{"exiting"}));
    SDL_Event e{};
    e.type = SDL_QUIT;
    send(e);
    EXPECT_EQ(log, (std::vector<std::string>{"exiting"}));
}

TEST_F(WindowBackend, BackKeyReachesTheGameOnlyOnAndroid) {
    int backs = 0;
    engine.lifecycle().onBackKey = [&](BackKeyEvent& e) {
        ++backs;
        e.preventDefault();
    };
    backKey();
    EXPECT_EQ(backs, 0);
    engine.services().platform.android = true;
    backKey();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(engine.lifecycle().quitRequested);  // the game kept the app open
}

TEST_F(WindowBackend, BackKeyNotPreventedLeavesTheApp) {
    engine.services().platform.android = true;
    backKey();
    EXPECT_EQ(log, (std::vector<std::string>{"exiting"}));
    EXPECT_TRUE(engine.lifecycle().quitRequested);
}

TEST_F(WindowBackend, StepTicksTheEngineAndClampsLongStalls) {
    EXPECT_TRUE(window->step(16));
    double before = engine.timeMs();
    EXPECT_TRUE(window->step(5000));
    EXPECT_DOUBLE_EQ(engine.timeMs() - before, SdlWindowBackend::kMaxTickMs);
}

TEST_F(WindowBackend, AFrameIsDrawnOnlyWhenThePictureChanged) {
    auto p = pad();
    EXPECT_TRUE(window->step(16));
    uint64_t first = window->framesDrawn();
    EXPECT_GE(first, 1u);  // the first picture
    for (int i = 0; i < 5; ++i) window->step(16);
    EXPECT_EQ(window->framesDrawn(), first);  // nothing changed: nothing drawn

    p->transform.x = 40;
    window->step(16);
    EXPECT_EQ(window->framesDrawn(), first + 1);
    p->handCursor = true;  // feedback for the cursor, not for the picture
    window->step(16);
    EXPECT_EQ(window->framesDrawn(), first + 1);

    windowEvent(SDL_WINDOWEVENT_EXPOSED);  // what the window showed was lost
    window->step(16);
    EXPECT_EQ(window->framesDrawn(), first + 2);
    windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    window->step(16);
    EXPECT_EQ(window->framesDrawn(), first + 3);
}

TEST_F(WindowBackend, AStillScreenSleepsAndAPlannedSleepKeepsTime) {
    // A delayed call far beyond one tick's stall limit: the loop sleeps until it is due, and
    // the game sees all of that time pass, so the call comes on time.
    bool called = false;
    double gameMs = 0, realMs = 0;
    Uint64 start = 0;
    engine.scheduler().after(3 * SdlWindowBackend::kMaxTickMs, [&] {
        called = true;
        gameMs = engine.timeMs();
        realMs = double(SDL_GetTicks64() - start);
        engine.lifecycle().quit();
    });
    pad();
    start = SDL_GetTicks64();
    window->run();
    EXPECT_TRUE(called);
    EXPECT_GE(realMs, 3 * SdlWindowBackend::kMaxTickMs - 2);
    // Had each wake-up been cut to one stall's length, the game would lag the clock by far more.
    EXPECT_GE(gameMs, realMs - SdlWindowBackend::kMaxTickMs);
    EXPECT_LE(window->framesDrawn(), 2u);  // the first picture; nothing changed after it
}

TEST_F(WindowBackend, ALargePictureIsShownInBandsAtOnceAndNeverDrawnAgainForIt) {
    engine.art().add("wb/wall", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 800 480'>"
                                          "<circle cx='400' cy='240' r='230' fill='#369'/></svg>");
    auto s = makeSymbol("wall");
    s->frames[0].art.push_back({"wb/wall", Transform{}, Tint{}});
    engine.stage().root().addChild(Clip::create(s));
    window->step(16);
    EXPECT_EQ(window->renderer().stats().madeInBands, 1u);
    const uint64_t first = window->framesDrawn(), made = window->renderer().stats().rasterised;
    // Nothing on the stage changes, and no sharper raster is on its way: no frame is owed.
    for (int i = 0; i < 20; ++i) {
        window->step(16);
        SDL_Delay(5);
    }
    EXPECT_EQ(window->framesDrawn(), first);
    EXPECT_EQ(window->renderer().stats().rasterised, made);
    engine.art().removePrefix("wb/");
}

#pragma once
// The whole shell (root, level host, menu, store, gift, exit dialog, music) on a headless
// engine, with every service a test wants to steer: a settable clock, a scripted random draw,
// recorded sounds and links, the save in a fresh temp folder, and Android on request.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "platform/services/ClockAndRandom.h"
#include "platform/display/Engine.h"
#include "platform/save/FileStorage.h"
#include "platform/services/LinkOpeners.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/services/ScriptedAds.h"
#include "shell/ShellAssembly.h"
#include "ShellFixture.h"

namespace mk::test {

// Gives the queued draws first, then 0.
class QueuedRandom : public Random {
public:
    std::deque<double> next;
    double next01() override {
        if (next.empty()) return 0;
        double r = next.front();
        next.pop_front();
        return r;
    }
};

struct AssembledShell : ::testing::Test {
    std::unique_ptr<TempFolder> folder = std::make_unique<TempFolder>();
    std::unique_ptr<FileStorage> storage = std::make_unique<FileStorage>(folder->path);
    ManualClock clock{1.7e12};
    QueuedRandom random;
    RecordingLinkOpener links;
    ScriptedAdService ads;
    ScriptedConsentService consent;
    bool android = false;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<RecordingAudio> audio;
    std::unique_ptr<ShellAssembly> assembly;

    // Makes (or remakes, keeping the save folder: a restart) the engine and the whole shell.
    ShellRoot& start() {
        assembly.reset();
        audio.reset();
        engine.reset();
        audio = std::make_unique<RecordingAudio>([this] { return engine ? engine->timeMs() : 0.0; });
        Services s;
        s.clock = &clock;
        s.random = &random;
        s.audio = audio.get();
        s.storage = storage.get();
        s.links = &links;
        s.platform.android = android;
        if (android) {
            s.ads = &ads;
            s.consent = &consent;
        }
        engine = std::make_unique<Engine>(s);
        assembly = std::make_unique<ShellAssembly>(ShellConfig{});
        return shell();
    }
    void TearDown() override {
        assembly.reset();
        engine.reset();
    }
    ShellRoot& shell() { return assembly->root(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->stepFrame();
    }
    Clip* find(const std::string& path) { return shell().clip().find(path); }
    Clip& named(const std::string& path) {
        Clip* c = find(path);
        if (!c) throw std::runtime_error("no clip " + path);
        return *c;
    }
    // Taps the centre of a clip as a player would; false if nothing there took the tap.
    bool tap(const std::string& path) {
        Rect r = named(path).stageBounds();
        Point p{r.x + r.w / 2, r.y + r.h / 2};
        bool hit = engine->stage().hitTest(p) != nullptr;
        engine->stage().pointerDown(p);
        engine->stage().pointerUp(p);
        return hit;
    }
    void toLevelPage() {
        frames(ShellRoot::kSplashEndFrame);
        tap("play_btn");
    }
    // What the level host does when a level is attached and its room shown, without a level:
    // the menu shows and the room's music rule runs.
    void fakeHostedRoom(int level) {
        shell().CrtLevelNum = level;
        named("sett_menu").visible = true;
        shell().Levelenterplaybtn = true;
        if (!shell().kept.soundmute && !shell().MainGame_Pausevar) shell().startMusicLoop();
    }
    std::vector<std::string> playing() { return audio->playingNow(); }
    int loopsStarted() {
        int n = 0;
        for (auto& p : audio->log()) n += p.name == "bgsound";
        return n;
    }
};

}  // namespace mk::test

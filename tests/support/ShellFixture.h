#pragma once
// A shell on a headless engine for tests: the save in a fresh temp folder, a fixed clock,
// recorded links, and helpers to tap a named clip and to walk to the level list.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "platform/display/Engine.h"
#include "platform/save/FileStorage.h"
#include "platform/services/LinkOpeners.h"
#include "shell/ShellRoot.h"

namespace mk::test {

class FixedClock : public Clock {
public:
    explicit FixedClock(double ms) : ms_(ms) {}
    double nowMs() override { return ms_; }

private:
    double ms_;
};

// A folder under the system's temp folder, removed with the object.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("murkhold-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct ShellFixture : ::testing::Test {
    TempFolder folder;
    FileStorage storage{folder.path};
    FixedClock clock{1.7e12};
    RecordingLinkOpener links;
    bool android = false;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<ShellRoot> shell;

    Services services() {
        Services s;
        s.clock = &clock;
        s.storage = &storage;
        s.links = &links;
        s.platform.android = android;
        return s;
    }
    // Makes the engine and the shell (the shell runs its start-up at once).
    ShellRoot& start(ShellHooks hooks = {}) {
        shell.reset();
        engine = std::make_unique<Engine>(services());
        shell = std::make_unique<ShellRoot>(std::move(hooks));
        return *shell;
    }
    void TearDown() override {
        shell.reset();
        engine.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->stepFrame();
    }
    // Taps the centre of a clip as a player would; true if a clip at that point took input.
    bool tap(Clip& c) {
        Rect r = c.stageBounds();
        Point p{r.x + r.w / 2, r.y + r.h / 2};
        bool hit = engine->stage().hitTest(p) != nullptr;
        engine->stage().pointerDown(p);
        engine->stage().pointerUp(p);
        return hit;
    }
    Clip& named(const std::string& path) {
        Clip* c = shell->clip().find(path);
        if (!c) throw std::runtime_error("no clip " + path);
        return *c;
    }
    // Start-up animation, home screen, play button: the level list as a player first meets it.
    void toLevelPage() {
        frames(ShellRoot::kSplashEndFrame);
        tap(named("play_btn"));
    }
    void showPage(int page) {
        shell->levelsel()->stopAt(page);
        shell->addstartlevelfun();
    }
};

}  // namespace mk::test

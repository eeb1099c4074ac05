/*
 * Parses a JSON room description, puts the level built from it on a headless engine's stage and
 * taps its play button, then looks up the room clip and its context. Helpers find clips by path
 * under that room and send pointer events at their centres, while frame steps and ticks advance
 * the engine. Both pointers start null, so a build must finish before the helpers that use them.
 */
#pragma once
// A level built from tests/fixtures/kinds/room.json (optionally patched by a test) through the
// runtime's reader, on a headless engine, with taps, drags and frame steps.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/display/Engine.h"
#include "runtime/LevelRoot.h"
#include "runtime/RoomClip.h"
#include "runtime/RoomDescription.h"
#include "TestPaths.h"

namespace mk::test {

// A room description in tests/fixtures/kinds/.
inline nlohmann::json kindsFixtureFile(const std::string& file) {
    std::ifstream in(std::string(sourceDir()) + "/fixtures/kinds/" + file);
    return nlohmann::json::parse(in);
}
inline nlohmann::json kindsFixture() { return kindsFixtureFile("room.json"); }

// The instance of `kind` named `name` in a fixture's "clips".
inline nlohmann::json& instanceOf(nlohmann::json& room, const std::string& name, const std::string& view = {}) {
    // An empty `view` takes the first clip of that name in whatever view. The result refers into
    // `room`, so edits through it change the description itself.
    for (auto& c : room["clips"])
        if (c["name"] == name && (view.empty() || c["view"] == view)) return c;
    throw std::runtime_error("no instance " + name);
}

struct KindRoom : ::testing::Test {
    // Declared ahead of `stage` and `level`, since members initialise in this order and are
    // destroyed in reverse: the reference binds to a live engine, and `level` lets go before the
    // engine does.
    Engine engine{Services{}};
    Stage& stage = engine.stage();
    ClipPtr level;
    Clip* room = nullptr;
    RoomContext* ctx = nullptr;

    // Builds the level; `patch` edits the description first.
    void build(const std::function<void(nlohmann::json&)>& patch = {}) {
        nlohmann::json j = kindsFixture();
        if (patch) patch(j);
        ParsedRoom parsed = parseRoomDescription(j, "room.json");
        // A failed ASSERT returns from build() only, so a test that calls it from its own body
        // runs on, with `room` still null after a first build.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        level = buildLevelRoot(parsed.room, engine.art());
        stage.root().addChild(level);
        Clip* play = level->child("play_btn");
        ASSERT_NE(play, nullptr);
        tap(*play);
        room = level->child("Gamemc");
        ASSERT_NE(room, nullptr);
        ctx = RoomContext::of(*room);
    }
    // Builds the level of another fixture in tests/fixtures/kinds/, patched like build().
    void buildFixture(const std::string& file, const std::function<void(nlohmann::json&)>& patch) {
        // room.json is still loaded first; this patch then replaces it whole, and the caller's
        // patch edits the replacement.
        build([&](nlohmann::json& j) {
            j = kindsFixtureFile(file);
            if (patch) patch(j);
        });
    }
    void SetUp() override { build(); }

    Point centre(Clip& c) {
        Rect r = c.stageBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void tap(Clip& c) {
        Point p = centre(c);
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    void tap(const std::string& path) {
        Clip* c = room->find(path);
        ASSERT_NE(c, nullptr) << path;
        tap(*c);
    }
    void press(const std::string& path) {
        Clip* c = room->find(path);
        ASSERT_NE(c, nullptr) << path;
        Point p = centre(*c);
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    void drag(const std::string& icon, const std::string& target) {
        // Both centres are measured before the press, so a clip that moves during the drag doesn't
        // shift the path.
        Point from = centre(*room->find(icon)), to = centre(*room->find(target));
        stage.pointerDown(from);
        stage.pointerMove(to);
        stage.pointerUp(to);
    }
    void go(const std::string& view) { ctx->goToView(view); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.stepFrame();
    }
    void waitMs(double ms) { engine.tick(ms); }
    Clip* at(const std::string& path) const { return room->find(path); }
    int frameOf(const std::string& path) const { return room->find(path) ? room->find(path)->currentFrame() : -1; }
    bool shown(const std::string& path) const { return room->find(path) && room->find(path)->visible; }
    double flag(const std::string& n) const { return ctx->flag(n); }
    void set(const std::string& n, double v = 1) { ctx->setFlag(n, v); }
    std::string view() const { return room->currentLabel(); }
    // Only shows the icon; no flag is set.
    void giveIcon(const std::string& icon) { room->find(icon)->visible = true; }
};

// For tests that build a patched room themselves.
struct PatchedRoom : KindRoom {
    // Skips the default build, so the test calls build() or buildFixture() before using the room.
    void SetUp() override {}
};

}  // namespace mk::test

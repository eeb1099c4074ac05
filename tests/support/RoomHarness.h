#pragma once
// A room of levels/<folder> played through the runtime as the game reads it (room.json and its
// art), so hit tests and overlaps use the real pictures: the level on a headless engine, past
// its title, with taps, drags, frame steps and reads of the room's state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Engine.h"
#include "runtime/LevelRoot.h"
#include "runtime/RoomClip.h"
#include "TestPaths.h"

namespace mk::test {

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::filesystem::path roomDir(const std::string& folder) {
    return std::filesystem::path(sourceDir()).parent_path() / "levels" / folder;
}

// The room's folder as a package: room.json and every art/*.svg by its stem.
inline LevelPackage roomPackage(const std::string& folder) {
    std::filesystem::path dir = roomDir(folder);
    LevelPackage package;
    package.room = nlohmann::json::parse(readText(dir / "room.json"));
    for (auto& entry : std::filesystem::directory_iterator(dir / "art"))
        if (entry.path().extension() == ".svg") package.art[entry.path().stem().string()] = readText(entry.path());
    return package;
}

// Every way to a View names it as "to", "examine" or a {"view"} effect; a clip's own "kind"
// fields are not ways.
inline bool leadsTo(const nlohmann::json& j, const std::string& label) {
    if (j.is_object()) {
        for (auto key : {"to", "examine", "view"})
            if (j.contains(key) && j[key] == label && !j.contains("kind")) return true;
        for (auto& [k, v] : j.items())
            if (leadsTo(v, label)) return true;
    } else if (j.is_array()) {
        for (auto& v : j)
            if (leadsTo(v, label)) return true;
    }
    return false;
}

// Sounds by name only: the tests read what played and how often everything was stopped.
class RoomAudio : public Audio {
public:
    std::vector<std::string> played;
    int stopAlls = 0;
    SoundAssetPtr asset(const std::string& n) override { return std::make_shared<SoundAsset>(SoundAsset{n}); }
    SoundChannelPtr play(const SoundAsset& s, int32_t) override {
        played.push_back(s.name);
        return nullptr;
    }
    void stopAll() override { ++stopAlls; }
    std::vector<std::string> playingNow() override { return {}; }
};

// A room test's fixture: derive with the room's folder and the prefix its art is registered
// under (each room its own, so a left-over picture of one room never stands in for another's).
class RoomHarness : public ::testing::Test {
protected:
    // `levelAt` moves the level root off the stage origin, so that taps must go through the
    // stage transform rather than happen to land on room coordinates.
    RoomHarness(std::string folder, std::string artPrefix, std::optional<Point> levelAt = std::nullopt)
        : folder_(std::move(folder)), artPrefix_(std::move(artPrefix)), levelAt_(levelAt) {}

    RoomAudio audio;
    Engine engine{makeServices()};
    Services makeServices() {
        Services s;
        s.audio = &audio;
        return s;
    }
    Stage& stage = engine.stage();
    ClipPtr level;
    Clip* room = nullptr;
    RoomContext* ctx = nullptr;

    void SetUp() override {
        BuiltLevel built = buildLevelFromPackage(package(), "room.json", engine.art(), artPrefix_);
        ASSERT_TRUE(built.ok()) << built.error;
        level = built.root;
        LevelRoot::of(*level)->maintmpbgSndObj = audio.asset("snd1");
        LevelRoot::of(*level)->maintmpbgSndObj1 = audio.asset("snd2");
        if (levelAt_) level->setPosition(levelAt_->x, levelAt_->y);
        stage.root().addChild(level);
        tap(*level->child("play_btn"));
        room = level->child("Gamemc");
        ASSERT_NE(room, nullptr);
        ctx = RoomContext::of(*room);
    }
    // The level leaves the stage before its art goes, so that SetUp may run again for a fresh
    // visit within one test.
    void TearDown() override {
        if (level) stage.root().removeChild(level.get());
        level.reset();
        room = nullptr;
        ctx = nullptr;
        engine.art().removePrefix(artPrefix_);
    }

    // A room kept outside levels/ (a fixture) gives its own package.
    virtual LevelPackage package() const { return roomPackage(folder_); }

    Point centre(Clip& c) {
        Rect r = c.stageBounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void tap(Clip& c) {
        Point p = centre(c);
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    void tap(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Clip* c = room->find(path);
            ASSERT_NE(c, nullptr) << path << " on " << view();
            ASSERT_TRUE(c->visible) << path << " on " << view();
            tap(*c);
        }
    }
    void drag(const std::string& icon, const std::string& target) {
        Clip* i = room->find(icon);
        Clip* t = room->find(target);
        ASSERT_TRUE(i && t) << icon << " -> " << target << " on " << view();
        ASSERT_TRUE(i->visible) << icon;
        Point from = centre(*i), to = centre(*t);
        stage.pointerDown(from);
        stage.pointerMove(to);
        stage.pointerUp(to);
    }
    std::string view() const { return room->currentLabel(); }
    double flag(const std::string& n) const { return ctx->flag(n); }
    bool shown(const std::string& n) const { return room->find(n) && room->find(n)->visible; }
    int frameOf(const std::string& n) const { return room->find(n) ? room->find(n)->currentFrame() : 0; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.stepFrame();
    }
    // Enough virtual time for the longest animation, the tile moves and a reward's delay.
    void settle(int n = 90) { frames(n); }
    // Gives an item as if taken: its icon shown and its TakenFlag (if any) set.
    void give(const std::string& icon, const std::string& taken) {
        room->find(icon)->visible = true;
        if (!taken.empty()) ctx->setFlag(taken, 1);
    }
    void go(const std::string& label) {
        ctx->goToView(label);
        ASSERT_EQ(view(), label);
    }

private:
    std::string folder_;
    std::string artPrefix_;
    std::optional<Point> levelAt_;
};

}  // namespace mk::test

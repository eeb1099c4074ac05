// The room pictures tool: what it draws from a room folder and how it treats rooms it cannot draw.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tools/RoomShot.h"

namespace mk::tools {
namespace {

namespace fs = std::filesystem;

// Each test writes a small room of JSON and flat SVG squares to a temporary folder, runs shootRoom
// on it and reads single pixels back from the PNGs it leaves. The art is pure red, green or blue,
// so one sampled colour tells which symbol, frame or view was drawn. The room text holds a %CLIPS%
// mark that must be replaced before it is valid JSON; the fixture fills it with nothing, and a
// test that needs other content rewrites room.json before it shoots.
const char* kRoom = R"({"hubs": 1,
 "title": {"art": [{"art": "t_red"}], "play_btn": {"symbol": "btn", "x": 0, "y": 400}},
 "end": {"art": [{"art": "t_green"}]},
 "controls": [{"name": "closebtn", "symbol": "btn", "x": 540, "y": 0},
              {"name": "downbtn", "symbol": "btn", "x": 280, "y": 440},
              {"name": "gateicon", "symbol": "btn", "x": 0, "y": 0}],
 "icons": [{"name": "obj1", "symbol": "btn", "x": 550, "y": 200}],
 "views": [{"label": "img1", "kind": "hub", "art": [{"art": "t_green"}],
            "children": [{"name": "lamp", "symbol": "lamp", "x": 200, "y": 200}]},
           {"label": "gate", "kind": "gate", "art": [{"art": "t_red"}]}],
 "clips": [%CLIPS%],
 "symbols": {"btn": {"parts": [{"art": "t_blue"}]},
             "lamp": {"frames": 2, "parts": [{"art": "t_blue", "from": 1, "to": 1},
                                             {"art": "t_red", "from": 2, "to": 2}]}}})";

std::string square(const char* fill, int size) {
    std::string n = std::to_string(size);
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + n + " " + n + "'><rect width='" + n +
           "' height='" + n + "' fill='" + fill + "'/></svg>";
}

class RoomShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("mk_roomshot_test_" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, so a picture found later
        // was drawn by this test.
        fs::remove_all(root);
        // Must come before the writes: ofstream makes no folders and would fail without a word.
        fs::create_directories(root / "room" / "art");
        writeRoom("");
        write(root / "room/art/t_red.svg", square("#ff0000", 600));
        write(root / "room/art/t_green.svg", square("#00ff00", 600));
        write(root / "room/art/t_blue.svg", square("#0000ff", 40));
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const fs::path& f, const std::string& text) { std::ofstream(f, std::ios::binary) << text; }
    void writeRoom(const std::string& clips) {
        std::string text = kRoom;
        // 7 is the length of "%CLIPS%". An empty string leaves "clips": [], a room with no clip
        // entries.
        text.replace(text.find("%CLIPS%"), 7, clips);
        write(root / "room/room.json", text);
    }
    // Red, green or blue at a stage point of a written picture.
    std::string colourAt(const std::string& png, int x, int y) {
        SDL_Surface* s = IMG_Load((root / "out" / png).string().c_str());
        if (!s) return "unreadable";
        // RGBA32 puts the bytes in the order R, G, B, A on either endianness, so p[0] to p[2]
        // below hold whatever the PNG's own format.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        std::string c = p[0] > 200 ? "red" : p[1] > 200 ? "green" : p[2] > 200 ? "blue" : "dark";
        SDL_FreeSurface(rgba);
        return c;
    }
    fs::path root;
};

TEST_F(RoomShotTest, DrawsTitleEveryViewTheEndAndASheetWhereTheShellStandsTheLevel) {
    auto r = shootRoom(root / "room", root / "out");
    ASSERT_TRUE(r.ok()) << r.error;
    for (const char* f : {"title.png", "img1.png", "gate.png", "end.png", "sheet.png"})
        EXPECT_TRUE(fs::exists(root / "out" / f)) << f;
    EXPECT_EQ(colourAt("title.png", 300, 100), "red");
    EXPECT_EQ(colourAt("img1.png", 300, 100), "green");
    EXPECT_EQ(colourAt("gate.png", 300, 100), "red");
    EXPECT_EQ(colourAt("img1.png", 50, 100), "dark");  // left of the level, the shell's menu
}

TEST_F(RoomShotTest, PosesClipsAndShowsIconsWhenAsked) {
    RoomShotOptions o;
    o.frames = {{"lamp", "2"}};
    o.showIcons = true;
    auto r = shootRoom(root / "room", root / "out", o);
    ASSERT_TRUE(r.ok()) << r.error;
    // The lamp's 40-unit square starts at 200, 200 in its view; the sample is 120 further right
    // and 18 further down, because the level does not begin at the stage's left edge.
    EXPECT_EQ(colourAt("img1.png", 320, 218), "red");   // lamp on its frame 2
    EXPECT_EQ(colourAt("img1.png", 670, 218), "blue");  // the icon, otherwise hidden
    RoomShotOptions plain;
    // Draws into the same out folder, so the colours below also show that a second run replaces
    // the first run's pictures.
    ASSERT_TRUE(shootRoom(root / "room", root / "out", plain).ok());
    EXPECT_EQ(colourAt("img1.png", 320, 218), "blue");
    EXPECT_EQ(colourAt("img1.png", 670, 218), "green");
}

TEST_F(RoomShotTest, DrawsTheRoomWithEveryFlagSetAndSingleFlagsOverThat) {
    // The hub shows its lamp lit once hit5 is set, as a hub follows a close-up's state.
    std::string text = kRoom;
    std::string lamp = R"("children": [{"name": "lamp", "symbol": "lamp", "x": 200, "y": 200}])";
    // The lamp text must match kRoom character for character: otherwise find gives npos and
    // replace throws.
    text.replace(text.find(lamp), lamp.size(),
                 lamp + R"(, "restore": [{"if": {"flag": "hit5"}, "then": [{"stop": "lamp", "at": 2}]}])");
    text.replace(text.find("%CLIPS%"), 7, "");
    write(root / "room/room.json", text);
    RoomShotOptions solved;
    solved.allFlags = 1;
    ASSERT_TRUE(shootRoom(root / "room", root / "out", solved).ok());
    EXPECT_EQ(colourAt("img1.png", 320, 218), "red");
    // allFlags is still 1 here; the single entry wins, the restore condition fails and the lamp
    // falls back to frame 1, which is blue.
    solved.flags = {{"hit5", 0}};
    ASSERT_TRUE(shootRoom(root / "room", root / "out", solved).ok());
    EXPECT_EQ(colourAt("img1.png", 320, 218), "blue");
}

TEST_F(RoomShotTest, LeavesOutInstancesOfKindsNotYetWrittenAndSaysSo) {
    // The tool only warns about an unknown kind and still draws, whereas validateRoomDescription
    // refuses such a room.
    writeRoom(R"({"view": "img1", "name": "lamp", "kind": "NoSuchKind"})");
    auto r = shootRoom(root / "room", root / "out");
    ASSERT_TRUE(r.ok()) << r.error;
    bool said = false;
    for (auto& w : r.warnings) said = said || w.find("NoSuchKind") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(RoomShotTest, ARoomItCannotReadIsAnErrorNotAPicture) {
    write(root / "room/room.json", "{\"hubs\": 1, \"views\": [");
    auto r = shootRoom(root / "room", root / "out");
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(fs::exists(root / "out" / "img1.png"));
    EXPECT_FALSE(shootRoom(root / "missing", root / "out").ok());
}

}  // namespace
}  // namespace mk::tools

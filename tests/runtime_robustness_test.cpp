// Room descriptions that would once have crashed the builder or locked a room for good: each
// is refused with a message naming the element, or played through to a live room.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/KindRoom.h"

using namespace mk;
using namespace mk::test;
using json = nlohmann::json;

namespace {

// A symbol with every field the builder reads, to be spoilt one field at a time.
json probeSymbol() {
    return json::parse(R"({
        "frames": 3, "autoPlay": false,
        "text": {"size": 12, "w": 40, "h": 20, "bold": true, "align": "left", "color": "#a0b0c0", "value": "0"},
        "parts": [{"keys": [{"frame": 1, "art": "probe", "tint": [1, 1, 1], "tween": true}, {"frame": 3, "x": 4}]}],
        "children": [{"name": "inner", "symbol": "probe_inner", "visible": true, "tint": [1, 0.5, 0.5]}]
    })");
}

struct BadSymbol {
    const char* what;
    std::function<void(json&)> spoil;
    const char* message;
};

TEST(RoomRobustness, SymbolFieldsOfTheWrongTypeAreRefusedByName) {
    const BadSymbol cases[] = {
        {"huge frame count", [](json& s) { s["frames"] = 2000000000; }, "\"frames\" must be a whole number from 1 to"},
        {"autoPlay", [](json& s) { s["autoPlay"] = 1; }, "\"autoPlay\" must be true or false"},
        {"text colour", [](json& s) { s["text"]["color"] = "#zzzzzz"; }, "\"color\" must be \"#rrggbb\""},
        {"text bold", [](json& s) { s["text"]["bold"] = "yes"; }, "\"bold\" must be true or false"},
        {"text value", [](json& s) { s["text"]["value"] = 7; }, "\"value\" must be a string"},
        {"text align", [](json& s) { s["text"]["align"] = 3; }, "\"align\" is"},
        {"key tween", [](json& s) { s["parts"][0]["keys"][0]["tween"] = 0; }, "\"tween\" must be true or false"},
        {"key tint", [](json& s) { s["parts"][0]["keys"][0]["tint"] = json::array({1, "x", 1}); },
         "\"tint\" must be three numbers"},
        {"child visible", [](json& s) { s["children"][0]["visible"] = "no"; }, "\"visible\" must be true or false"},
        {"child tint", [](json& s) { s["children"][0]["tint"] = "red"; }, "\"tint\" must be three numbers"},
    };
    for (const BadSymbol& c : cases) {
        json room = kindsFixture();
        room["symbols"]["probe_inner"] = json::object();
        room["symbols"]["probe"] = probeSymbol();
        ParsedRoom sound = parseRoomDescription(room, "room.json");
        ASSERT_TRUE(sound.ok()) << sound.error;
        c.spoil(room["symbols"]["probe"]);
        ParsedRoom parsed = parseRoomDescription(room, "room.json");
        EXPECT_FALSE(parsed.ok()) << c.what;
        EXPECT_NE(parsed.error.find("symbol \"probe\""), std::string::npos) << c.what << ": " << parsed.error;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.what << ": " << parsed.error;
    }
}

// A static art part (a view's picture) with a bad tint used to throw while the level was built.
TEST(RoomRobustness, ViewArtWithABadTintIsRefused) {
    json room = kindsFixture();
    room["views"][0]["art"] = json::array({{{"art", "a"}, {"tint", json::array({1, true, 1})}}});
    ParsedRoom parsed = parseRoomDescription(room, "room.json");
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error.find("\"tint\" must be three numbers"), std::string::npos) << parsed.error;
}

// A rule that starts a locking reveal and then leaves its View removes the reveal before its
// unlock frame: the View entered must not inherit the lock.
TEST_F(PatchedRoom, LeavingAViewMidLockGivesTheRoomItsInputBack) {
    build([](json& j) {
        j["dropRules"].push_back({{"view", "img2"},
                                  {"target", "side1"},
                                  {"icons", {"obj9"}},
                                  {"effects", json::array({{{"play", "side1"}}, {{"set", "hit1"}}, {{"view", "img1"}}})}});
    });
    go("img2");
    giveIcon("obj9");
    drag("obj9", "side1");
    EXPECT_EQ(view(), "img1");
    EXPECT_FALSE(ctx->inputLocked());
    // And the room answers: the gate icon still leads on.
    tap("gateicon");
    EXPECT_EQ(view(), "gate");
}

}  // namespace

namespace {

// A tile count of two thousand million once had the validator build that many neighbour rows.
TEST(RoomRobustness, AnAbsurdTileCountIsRefused) {
    json room = kindsFixture();
    bool found = false;
    for (auto& c : room["clips"])
        if (c["kind"] == "TileBoard") {
            c["tiles"] = 2000000000;
            found = true;
        }
    ASSERT_TRUE(found);
    ParsedRoom parsed = parseRoomDescription(room, "room.json");
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error.find("\"tiles\" must be the number of tiles"), std::string::npos) << parsed.error;
}

// A number far outside int where a whole number belongs must be refused, never converted
// (converting 1e300 to int is undefined behaviour, which the sanitizer run stops on).
TEST(RoomRobustness, NumbersFarOutsideIntAreRefusedNotConverted) {
    struct Spoil {
        const char* what;
        std::function<void(json&)> spoil;
        const char* message;
    };
    const Spoil cases[] = {
        {"every symbol's frame count",
         [](json& room) {
             for (auto& [name, s] : room["symbols"].items())
                 if (s.is_object()) s["frames"] = 1e300;
         },
         "\"frames\" must be a whole number from 1 to"},
        {"the flag value a dial group's effect sets",
         [](json& room) {
             for (auto& c : room["clips"])
                 if (c["kind"] == "DialGroup")
                     for (auto& e : c["effect"])
                         if (e.contains("set")) e["to"] = 1e300;
         },
         "a flag is set to 0 or 1"},
    };
    for (const Spoil& c : cases) {
        json room = kindsFixture();
        c.spoil(room);
        ParsedRoom parsed = parseRoomDescription(room, "room.json");
        EXPECT_FALSE(parsed.ok()) << c.what;
        std::vector<std::string> problems = roomDescriptionProblems(room, "room.json");
        bool named = std::any_of(problems.begin(), problems.end(),
                                 [&](const std::string& p) { return p.find(c.message) != std::string::npos; });
        EXPECT_TRUE(named) << c.what;
    }
}

}  // namespace

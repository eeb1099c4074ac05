// The room checker: each bad description is refused with a message that names the file, the
// element and what is wrong.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/Engine.h"
#include "runtime/LevelRoot.h"
#include "runtime/RoomDescription.h"
#include "runtime/kinds/ClipKind.h"
#include "support/TestPaths.h"

using namespace mk;
using json = nlohmann::json;

namespace {

// Tests take a sound room from disk, change something in it and check the room checker's verdict.
// fixture parses the file afresh on each call, so a test can alter its copy freely.
// validateRoomDescription gives one message or nothing, roomDescriptionProblems the whole list,
// and parseRoomDescription a room ready for buildLevelRoot or an error. Each test first calls
// registerTestReveal, because the fixture uses that kind and would otherwise be refused.
json fixture() {
    std::ifstream in(std::string(test::sourceDir()) + "/fixtures/rooms/two_hubs/room.json");
    return json::parse(in);
}

// The registry is shared by the whole process and tests may run alone or in any order, so each one
// registers the kind again rather than rely on another.
void registerTestReveal() {
    ClipKind k;
    k.validate = [](const json& j, const KindCheck& check) {
        std::vector<std::string> e;
        // The empty name stands for the clip itself, so "last" has to equal that clip's own frame
        // count.
        if (intField(j, "last") != check.framesOf("")) e.push_back("\"last\" must be the clip's last frame");
        return e;
    };
    ClipKindRegistry::builtin().add("TestReveal", k);
}

struct BadCase {
    const char* what;
    std::function<void(json&)> spoil;
    const char* message;  // expected part of the message
};

// Views: 0 img1, 1 img2, 2 gate, 3 img3, 4 img4, 5 img5, 6 img6. Drop rules from 0 (messages
// count from 1).
const std::vector<BadCase>& badCases() {
    // nlohmann reads a braced list of string-and-value pairs as an object: {{"flag", "hit07"}} is
    // {"flag": "hit07"}, and one more pair of braces, as in {{{"hide", "axee"}}}, makes an array
    // of one effect. In the messages about view order, the frame is the view's index plus 2: index
    // 1 is frame 3 and must be "img2", index 6 is frame 8 and must be "img6". Indexes and expected
    // numbers follow the fixture's order, so moving its views or rules means changing them here.
    static const std::vector<BadCase> cases = {
        {"target not on its view", [](json& j) { j["dropRules"][2]["target"] = "side9"; },
         "room.json: drop rule 3 (view \"img4\"): target \"side9\" does not stand on view \"img4\""},
        {"effect naming a child of another view", [](json& j) { j["dropRules"][4]["effects"] = {{{"hide", "axee"}}}; },
         "drop rule 5 (view \"img4\"): effect 1: \"axee\" does not stand on view \"img4\""},
        {"progress flag out of range", [](json& j) { j["dropRules"][4]["effects"] = {{{"set", "hit63"}}}; },
         "\"hit63\" is no flag"},
        {"flag with a leading zero", [](json& j) { j["dropRules"][4]["when"] = {{"flag", "hit07"}}; },
         "\"hit07\" is no flag"},
        {"taken flag out of range", [](json& j) { j["views"][3]["pickUps"][0]["taken"] = "itmtaken36"; },
         "view 4 (\"img3\"): pick-up \"axee\": \"itmtaken36\" is no TakenFlag"},
        {"frame outside the clip", [](json& j) { j["views"][4]["restore"] = {{{"stop", "side2"}, {"at", 3}}}; },
         "view 5 (\"img4\"): restore: effect 1: frame 3 is outside \"side2\"'s frames 1 to 2"},
        {"unknown frame label", [](json& j) { j["dropRules"][0]["effects"][0]["then"][0]["from"] = "shut"; },
         "\"side1\" has no label \"shut\""},
        {"unknown symbol", [](json& j) { j["views"][4]["children"][0]["symbol"] = "nope"; },
         "view 5 (\"img4\"): child \"side2\": unknown symbol \"nope\""},
        {"unknown kind", [](json& j) { j["clips"][1]["kind"] = "Trapdoor"; },
         "clip 2 (\"gate1\" on view \"gate\"): unknown kind \"Trapdoor\""},
        {"clip not on its view", [](json& j) { j["clips"][1]["view"] = "img4"; },
         "clip 2 (\"gate1\" on view \"img4\"): \"gate1\" does not stand on view \"img4\""},
        {"exit clip with the wrong length", [](json& j) { j["symbols"]["exit"]["frames"] = 59; },
         "an ExitClip has 60 frames"},
        {"kind's own check", [](json& j) { j["clips"][0]["last"] = 12; }, "\"last\" must be the clip's last frame"},
        {"views out of frame order", [](json& j) { std::swap(j["views"][1], j["views"][2]); },
         "view 2 (\"gate\"): frame 3 must be \"img2\""},
        {"a gap in the close-ups", [](json& j) { j["views"][6]["label"] = "img9"; }, "frame 8 must be \"img6\""},
        {"unknown view kind", [](json& j) { j["views"][3]["kind"] = "attic"; }, "unknown kind \"attic\""},
        {"unknown effect", [](json& j) { j["dropRules"][4]["effects"] = {{{"explode", "side5"}}}; },
         "unknown effect \"explode\""},
        {"unknown icon", [](json& j) { j["dropRules"][4]["icons"] = {"obj9"}; }, "unknown icon \"obj9\""},
        {"examine icon in a rule", [](json& j) { j["dropRules"][4]["icons"] = {"obj2"}; },
         "the ExamineIcon \"obj2\" cannot be dropped"},
        {"hotspot to nowhere", [](json& j) { j["views"][0]["hotspots"][0]["to"] = "img99"; },
         "view 1 (\"img1\"): hotspot \"click1\": leads to unknown view \"img99\""},
        {"chain across views", [](json& j) { j["dropRules"][0]["chain"] = "pair"; },
         "drop rule 3 (view \"img4\"): chain \"pair\" belongs to view \"img3\""},
        {"hub flag used as a step", [](json& j) { j["dropRules"][4]["effects"] = {{{"set", "hit1"}}}; },
         "\"hit1\" is a hub flag of this 2-hub room"},
        {"misspelt field", [](json& j) { j["views"][0]["hotspot"] = json::array(); }, "unknown field \"hotspot\""},
        {"symbol inside itself", [](json& j) { j["symbols"]["box"]["children"] = {{{"name", "b"}, {"symbol", "box"}}}; },
         "symbol \"box\": contains itself"},
        {"symbol label past its frames", [](json& j) { j["symbols"]["chest"]["labels"]["open"] = 11; },
         "label \"open\" frame 11 is outside frames 1 to 10"},
        {"bad hub count", [](json& j) { j["hubs"] = 4; }, "\"hubs\" must be 1, 2 or 3"},
        {"not an object", [](json& j) { j = json::array(); }, "the description must be a JSON object"},
        {"condition of the wrong shape", [](json& j) { j["dropRules"][4]["when"] = "hit3"; },
         "drop rule 5 (view \"img4\"): when: a condition must be an object"},
        {"counter that does not exist", [](json& j) { j["dropRules"][4]["effects"] = {{{"count", "coins"}}}; },
         "unknown counter \"coins\""},
        {"pick-up hiding an unknown icon", [](json& j) { j["views"][5]["pickUps"][2]["hides"] = {"obj7"}; },
         "hides unknown icon \"obj7\""},
    };
    return cases;
}

}  // namespace

// Without this, a mistake in the fixture itself could be what refuses the spoilt rooms below.
TEST(RoomValidation, TheFixtureRoomIsSound) {
    registerTestReveal();
    EXPECT_EQ(validateRoomDescription(fixture(), "room.json"), std::nullopt);
}

TEST(RoomValidation, EachBadDescriptionIsRefusedWithAMessageNamingItsElement) {
    registerTestReveal();
    for (const BadCase& c : badCases()) {
        json j = fixture();
        c.spoil(j);
        auto error = validateRoomDescription(j, "room.json");
        ASSERT_TRUE(error.has_value()) << c.what;
        // rfind with position 0 can only match at the start, so this tests for a prefix without
        // searching the whole text.
        EXPECT_EQ(error->rfind("room.json: ", 0), 0u) << *error;
        auto all = roomDescriptionProblems(j, "room.json");
        std::string joined;
        for (auto& p : all) joined += p + "\n";
        // One change can cause several problems, and the single message may be about another of
        // them, so the expected text is sought in the full list.
        EXPECT_NE(joined.find(c.message), std::string::npos) << c.what << "\n got: " << joined;
    }
}

TEST(RoomValidation, EffectsAfterAViewChangeReachTheNewViewsChildren) {
    registerTestReveal();
    json j = fixture();
    // Effects are checked in order, and a "view" effect moves the place where later names are
    // looked up: the rule belongs to img4, but after the first effect "side1" and "axee" are
    // sought on img3.
    j["dropRules"][4]["effects"] = {{{"view", "img3"}}, {{"stop", "side1"}, {"at", 10}}, {{"show", "axee"}}};
    EXPECT_EQ(validateRoomDescription(j, "room.json"), std::nullopt);
    // The list was sound just before, so the refusal can only come from this added effect.
    j["dropRules"][4]["effects"].push_back({{"show", "side5"}});
    auto error = validateRoomDescription(j, "room.json");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("\"side5\" does not stand on view \"img3\""), std::string::npos) << *error;
}

TEST(RoomValidation, ArtIdsAreCheckedWhenThePackagesArtIsKnown) {
    registerTestReveal();
    json j = fixture();
    j["symbols"]["chest"]["parts"] = {{{"art", "chest_body"}}};
    std::set<std::string> art = {"chest_body"};
    // The last argument points at the known art ids. An empty set, as used below, still means that
    // the art is known, so it refuses the id rather than switching the check off.
    EXPECT_TRUE(roomDescriptionProblems(j, "room.json", nullptr, &art).empty());
    art.clear();
    auto problems = roomDescriptionProblems(j, "room.json", nullptr, &art);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "room.json: symbol \"chest\": unknown art \"chest_body\"");
}

// Any value of the fixture replaced by one of another type is refused with a message or still
// makes a sound room; nothing throws and nothing is built from a refused description.
TEST(RoomValidation, ValuesOfTheWrongTypeNeverThrow) {
    registerTestReveal();
    Engine engine{Services{}};
    json good = fixture();
    // flatten gives one entry per leaf, keyed by its JSON pointer, such as /clips/0/last, so the
    // loop reaches nested values without knowing the room's shape. Objects and arrays that hold
    // something are not replaced as a whole.
    json flat = good.flatten();
    const json odd[] = {json("x"), json(-7), json::array({1, "a"}), json(nullptr), json::object({{"q", 1}}), json(true)};
    int refused = 0;
    for (auto& [path, value] : flat.items())
        for (const json& o : odd) {
            json spoilt = good;
            spoilt[json::json_pointer(path)] = o;
            EXPECT_NO_THROW({
                ParsedRoom parsed = parseRoomDescription(spoilt, "room.json");
                if (!parsed.ok()) {
                    ++refused;
                    EXPECT_EQ(parsed.error.rfind("room.json: ", 0), 0u);
                } else {
                    // Reached only with an accepted description, so whatever the checker lets
                    // through must also build.
                    ClipPtr root = buildLevelRoot(parsed.room, engine.art());
                    root->stopAt("game");
                    EXPECT_NE(root->child("Gamemc"), nullptr);
                }
            }) << path << " = " << o.dump();
        }
    // Both outcomes pass inside the loop, so a checker that accepted nearly everything might go
    // unnoticed without this floor.
    EXPECT_GT(refused, 100);
}

// The sequencer, memory board and crank refuse bad instance data with a message that says
// what is wrong.
#include <gtest/gtest.h>

#include "runtime/RoomDescription.h"
#include "support/ThreeHubRoom.h"

using namespace mk;
using json = nlohmann::json;

namespace {

// A case spoils an instance, a symbol or both. The patches follow JSON merge rules: null removes a
// field, a nested object is merged field by field, and an array replaces the old one whole.
struct BadCase {
    const char* name;     // the instance patched ("" = none)
    const char* patch;    // merged into the instance
    const char* symbols;  // merged into "symbols" (may be "{}")
    const char* message;  // part of a message expected
};

// The fixture is fetched anew for each case and patched as a local copy, so one case's damage does
// not reach the next.
std::vector<std::string> problemsWith(const BadCase& c) {
    json room = mk::test::threeHubsFixture();
    // An empty name skips the instance lookup, so such a case changes only "symbols". The symbols
    // patch runs in each case, and "{}" leaves them as they were.
    if (*c.name) mk::test::instanceOf(room, c.name).merge_patch(json::parse(c.patch));
    room["symbols"].merge_patch(json::parse(c.symbols));
    return roomDescriptionProblems(room, "room.json");
}

TEST(ThreeHubsKindValidation, TheFixtureItselfIsSound) {
    for (auto& p : roomDescriptionProblems(mk::test::threeHubsFixture(), "room.json")) ADD_FAILURE() << p;
}

TEST(ThreeHubsKindValidation, BadInstanceDataIsRefusedWithAClearMessage) {
    // The two "pairs" cases show the arithmetic. The fixture's cards have 4 frames, which fits 3
    // pairs: 3 faces and a back. With 4 pairs the board would need 8 cards and N7 is the first one
    // absent; with 2 pairs the cards should have 3 frames, so N1 already has one too many.
    const BadCase cases[] = {
        {"ff1", R"({"children": "q"})", "{}", R"(the sequencer has no child "q1")"},
        {"ff1", R"({"children": null})", "{}", R"("children" must name the letter)"},
        {"ff1", R"({"children": ""})", "{}", R"("children" must name the letter)"},
        {"ff1", R"({"wrap": true})", "{}", R"(unknown field "wrap")"},
        {"", "{}", R"({"sequencer": {"frames": 10}})", "a SequencerClip has 11 frames, its symbol has 10"},
        {"", "{}", R"({"anim3": {"frames": 1}})", R"(child "m1" needs a frame 2)"},
        {"board", R"({"pairs": 4})", "{}", R"(the board has no card "mc/N7")"},
        {"board", R"({"pairs": 2})", "{}", R"(card "mc/N1" has 4 frames; 2 faces and a back make 3)"},
        {"board", R"({"pairs": null})", "{}", R"("pairs" must be the number of pairs)"},
        {"board", R"({"pairs": 0})", "{}", R"("pairs" must be the number of pairs)"},
        {"board", R"({"solved": "itmtaken"})", "{}", R"("solved" "itmtaken" is no ProgressFlag)"},
        {"board", R"({"reward": null})", "{}", R"("reward" is missing)"},
        {"board", R"({"reward": {"name": "nope", "icon": "obj7", "taken": "itmtaken28"}})", "{}",
         R"("nope" is no child of the clip)"},
        {"board", R"({"faceGuard": "yes"})", "{}", R"("faceGuard" is true or false)"},
        {"board", R"({"cards": 6})", "{}", R"(unknown field "cards")"},
        {"side3", R"({"guard": null})", "{}", R"("guard" is missing)"},
        {"side3", R"({"flag": "hot7"})", "{}", R"("flag" "hot7" is no ProgressFlag)"},
        {"side3", R"({"last": 5})", "{}", R"(unknown field "last")"},
        {"", "{}", R"({"crank": {"frames": 3}})", "a Crank needs at least 4 frames, its symbol has 3"},
        {"lock", R"({"lock": "no"})", "{}", R"("lock" is true or false)"},
        {"lock", R"({"prize": [{"name": "aani1", "icon": "obj5", "taken": "itmtaken21"},
                               {"name": "aani2", "icon": "obj6", "taken": "itmtaken22"},
                               {"name": "aani2", "icon": "obj6", "taken": "itmtaken22"}]})",
         "{}", R"("prize" holds 1 to 2 pick-ups)"},
        {"side19", R"({"pickUp": [{"name": "coin2", "icon": "obj2", "taken": "itmtaken19", "counter": "countNum9"}]})",
         "{}", "countNum9"},
    };
    for (const BadCase& c : cases) {
        auto problems = problemsWith(c);
        bool found = false;
        std::string all;
        for (auto& p : problems) {
            // One matching problem is enough, because a single patch may raise several and their
            // order does not matter here.
            found = found || p.find(c.message) != std::string::npos;
            all += "\n  " + p;
        }
        // EXPECT lets the remaining cases run after a miss, and the output lists the problems that
        // did come, which shows whether the wording changed or the check did not fire.
        EXPECT_TRUE(found) << c.name << " " << c.patch << " " << c.symbols << ": expected " << c.message
                           << ", got:" << all;
    }
}

}  // namespace

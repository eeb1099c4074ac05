// Each kind refuses bad instance data with a message that says what is wrong.
#include <gtest/gtest.h>

#include "runtime/RoomDescription.h"
#include "support/KindRoom.h"

using namespace mk;
using json = nlohmann::json;

namespace {

// One case changes one instance and names a piece of the text that the checker must give in
// return. Only that piece is compared, so the file name and position around it may vary.
struct BadInstance {
    const char* name;      // the instance patched
    const char* patch;     // JSON merged into it (null removes a field)
    const char* message;   // part of the message expected
};

std::vector<std::string> problemsWith(const BadInstance& c) {
    json room = mk::test::kindsFixture();
    // The merge works field by field: {"flag": null} takes the field out, {"hotspot": {...}}
    // overwrites only the hotspot fields it names, and {"targets": [3]} replaces the whole list,
    // leaving one target for two dials.
    mk::test::instanceOf(room, c.name).merge_patch(json::parse(c.patch));
    return roomDescriptionProblems(room, "room.json");
}

// This guards the table below: if the untouched fixture had problems of its own, a case could find
// its message without its patch being the cause.
TEST(KindValidation, TheFixtureItselfIsSound) {
    auto problems = roomDescriptionProblems(mk::test::kindsFixture(), "room.json");
    for (auto& p : problems) ADD_FAILURE() << p;
}

TEST(KindValidation, BadInstanceDataIsRefusedWithAClearMessage) {
    // Several cases sit just past a limit. "last" 9 lies outside 2 to 6, and target 6 is one
    // beyond the 5 frames of dial "aa2". A list of rests ending at 9 is refused where 8 ends the
    // last segment, and a lock may not start at 4, the rest frame itself, but at the first frame
    // of a segment. Misspelt names such as "lst" are refused too, so that a typing error does not
    // pass as an absent optional field.
    const BadInstance cases[] = {
        {"side1", R"({"last": 9})", R"("last" 9 must lie from 2 to 6)"},
        {"side1", R"({"flag": "hot1"})", R"("flag" "hot1" is no ProgressFlag)"},
        {"side1", R"({"flag": null})", R"("flag" is missing)"},
        {"side1", R"({"lock": "yes"})", R"("lock" is true or false)"},
        {"side1", R"({"frameFlag": {"frame": 2, "flag": "hit2"}})", R"("frameFlag": "frame" 2 must lie from 3 to 5)"},
        {"side1", R"({"pickUp": {"name": "nothing", "icon": "obj1", "taken": "itmtaken"}})", R"("nothing" is no child of the clip)"},
        {"side1", R"({"pickUp": {"name": "key1", "icon": "obj99", "taken": "itmtaken"}})", R"(unknown icon "obj99")"},
        {"side1", R"({"lst": 6})", R"(unknown field "lst")"},
        {"door", R"({"hotspot": {"name": "keyclick", "to": "img99"}})", R"(hotspot: "to" "img99" is no view)"},
        {"door", R"({"hotspot": {"name": "nope", "to": "img3"}})", R"(hotspot: "nope" is no child of the clip)"},
        {"door", R"({"hotspot": {"name": "keyclick", "to": "img3", "hideWhenTaken": "hit3"}})", R"("hideWhenTaken" "hit3" is no TakenFlag)"},
        {"door", R"({"startWhen": "itmtaken"})", R"("startWhen" "itmtaken" is no ProgressFlag)"},
        {"side7", R"({"hotspot": null})", R"("hotspot" is missing)"},
        {"bl1", R"({"states": [{"flag": "hit5", "frame": 3}]})", R"(states 1: "frame" 3 must lie from 1 to 2)"},
        {"aa", R"({"targets": [3]})", R"("targets" must give one frame for each of the 2 dials)"},
        {"aa", R"({"targets": [3, 6]})", R"(dial "aa2": target 6 is beyond its 5 frames)"},
        {"aa", R"({"dials": ["aa1", "zz9"]})", R"(dial "zz9" is not there)"},
        {"aa", R"({"effect": [{"stop": "bl1", "at": 2}]})", R"(must set the solved flag "hit5" exactly once)"},
        {"aa", R"({"effect": [{"stop": "nothing", "at": 2}, {"set": "hit5"}]})", R"(effect: effect 1)"},
        {"aa", R"({"arming": ["hit1", "x"]})", R"("arming": "x" is no ProgressFlag)"},
        {"aa", R"({"rebuild": [], "restore": false})", R"("rebuild" needs "restore": true)"},
        {"lock1", R"({"prize": []})", R"("prize" holds 1 to 2 pick-ups)"},
        {"lock1", R"({"hides": ["obj99"]})", R"("hides": "obj99" is no icon)"},
        {"lock1", R"({"hideCounter": "count"})", R"("hideCounter" "count" is no counter)"},
        {"board", R"({"tiles": 4})", R"(the board has no tile "mc/a4")"},
        {"board", R"({"start": [1, 2]})", R"("start" must give one picture for each of the 3 tiles)"},
        {"board", R"({"start": [1, 2, 7]})", R"("start" of tile 3: 7 is no picture)"},
        {"board", R"({"target": [1, 2, [3, 9]]})", R"("target" of tile 3: 9 is no picture)"},
        {"board", R"({"neighbours": [[2], [3], [2]]})", R"(not symmetric)"},
        {"board", R"({"reward": null})", R"("reward" is missing)"},
        {"side12", R"({"rests": [2, 4, 8]})", R"("rests" must be rising frames from 1)"},
        {"side12", R"({"rests": [1, 4, 9]})", R"("rests" must be rising frames from 1)"},
        {"side12", R"({"locks": [{"from": 4, "to": 8}]})", R"("from" must be a segment's first frame)"},
        {"side12", R"({"locks": [{"from": 5, "to": 9}]})", R"("to" must lie from "from" to the segment's rest frame 8)"},
        {"side12", R"({"restore": [{"flag": "hit20", "frame": 3}]})", R"(frame 3 is none of the rest frames)"},
        {"side5", R"({"slots": [{"name": "st9", "flag": "hit9"}]})", R"(slot 1: "name" must be a child of the target)"},
        {"side5", R"({"slots": [{"name": "st1", "flag": "hit9", "shows": "frame"}]})", R"("st1" needs a frame 2)"},
        {"side5", R"({"slots": [{"name": "st1", "flag": "hit9", "shows": "glow"}]})", R"("shows" is "visible", "frame" or "both")"},
        {"side5", R"({"rest": 7})", R"("rest" 7 must lie from 2 to 6)"},
        {"side5", R"({"opener": "hit30"})", R"("opener" needs "slotFrames")"},
        {"side3", R"({"as": "TileBoard"})", R"("as" is "RevealClip", "DoorClip" or "MarkClip")"},
        {"side3", R"({"move": "jump"})", R"("move" is "play")"},
        {"side3", R"({"guard": null})", R"("guard" is missing)"},
        {"leaf1", R"({"set": {"flags": ["hit3"], "pickUp": {"name": "nowhere", "icon": "obj9", "taken": "itmtaken8"}}})", R"("set": pickUp "nowhere" does not stand on view "img10")"},
        {"leaf1", R"({"last": 4})", R"(unknown field "last")"},
        {"holder/mirror", R"({"item": "qq"})", R"("item" must be a child of the mirror)"},
        {"holder/mirror", R"({"taken": "hit1"})", R"("taken" "hit1" is no TakenFlag)"},
        {"holder/mirror", R"({"rest": 4})", R"("rest" 4 must lie from 2 to 3)"},
    };
    for (const BadInstance& c : cases) {
        // The checker returns a list of problems, and a patch may upset more than one rule, so the
        // case passes when the message is found in one of them.
        auto problems = problemsWith(c);
        bool found = false;
        for (auto& p : problems) found = found || p.find(c.message) != std::string::npos;
        std::string all;
        for (auto& p : problems) all += "\n  " + p;
        // The whole list is printed on a miss. An empty list means that the patch was accepted,
        // while other entries mean that it was refused for a different reason or in different
        // words.
        EXPECT_TRUE(found) << c.name << " " << c.patch << ": expected " << c.message << ", got:" << all;
    }
}

TEST(KindValidation, TheMessageNamesTheFileAndTheInstance) {
    json room = mk::test::kindsFixture();
    // The value 40 lies far outside the range of 2 to 6 for "last", so parsing must fail; what
    // counts here is how the error points to its place.
    mk::test::instanceOf(room, "side1")["last"] = 40;
    ParsedRoom parsed = parseRoomDescription(room, "room.json");
    // The error text is examined only after a failed parse, hence the ASSERT. The expected prefix
    // gives the file, the clip's number, its name and its view, enough to find the entry in a long
    // room file.
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error.find("room.json: clip 3 (\"side1\" on view \"img2\")"), std::string::npos) << parsed.error;
}

TEST(KindValidation, ADialLockClipMustHaveFifteenFrames) {
    json room = mk::test::kindsFixture();
    room["symbols"]["lock15"]["frames"] = 14;
    // The third child's frames are moved to 14 together with the symbol's length, so that this
    // child does not name a frame beyond the new end. The braces become the JSON array [14, 14].
    room["symbols"]["lock15"]["children"][2]["frames"] = {14, 14};
    auto problems = roomDescriptionProblems(room, "room.json");
    bool found = false;
    // The message quotes both numbers, the 15 frames the kind requires and the 14 found, so the
    // test also proves that the symbol's own length was read.
    for (auto& p : problems) found = found || p.find("a DialLockClip has 15 frames, its symbol has 14") != std::string::npos;
    EXPECT_TRUE(found);
}

}  // namespace

// The added kinds and options refuse bad room data with a message that says what is wrong.
#include <gtest/gtest.h>

#include "runtime/RoomDescription.h"
#include "support/AdditionsRoom.h"

using namespace mk;
using json = nlohmann::json;

namespace {

// The rows fill these fields by position, so a field added or moved here shifts the meaning of
// every row in the table below.
struct BadData {
    const char* name;     // the instance patched ("" = the whole room, by `patchRoom`)
    const char* view;     // its view, where the name is on several
    const char* patch;    // JSON merged into it (null removes a field)
    const char* message;  // part of the message expected
};

// Joins the problems into one string, each on its own indented line, so that a test can search
// them all at once and print them readably. A sound room gives an empty string.
std::string problemsWith(json room) {
    std::string all;
    for (auto& p : roomDescriptionProblems(room, "room.json")) all += "\n  " + p;
    return all;
}

// The baseline for the tests below: if the fixture had a problem of its own, a row could find its
// message without its patch having caused it.
TEST(AdditionsValidation, TheFixtureItselfIsSound) {
    EXPECT_EQ(problemsWith(mk::test::additionsFixture()), "");
}

// Each row breaks one instance and looks for a part of the message, so other problems reported
// alongside do not fail it. List entries are numbered from 1 in the messages: when two items share
// "itmtaken11", the second is the one named, as "item 2".
TEST(AdditionsValidation, BadInstanceDataIsRefusedWithAClearMessage) {
    const BadData cases[] = {
        {"board", "", R"({"last": 3})", R"("last" 3 must lie from 4 to 6)"},
        {"board", "", R"({"inner": null})", R"("inner" is missing)"},
        {"board", "", R"({"inner": "wing"})", R"("inner" "wing" is no child of the board)"},
        {"board", "", R"({"slots": [{"name": "win", "flag": "hit20"}]})", R"("inner": "win" needs a mark "win" with a frame 2)"},
        {"board", "", R"({"slots": [{"name": "wi1", "flag": "hit20"}, {"name": "wi1", "flag": "hit21"}]})", R"("wi1" is listed twice)"},
        {"board", "", R"({"slots": [{"name": "zz", "flag": "hit20"}]})", R"(slot 1: "name" must be a child of the target)"},
        {"board", "", R"({"slots": []})", R"("slots" must list the slot marks)"},
        {"board", "", R"({"solved": "itmtaken3"})", R"("solved" "itmtaken3" is no ProgressFlag)"},
        {"stove", "", R"({"slots": [{"name": "ka1", "flag": "hit40", "shows": "frame"}]})", R"(slot 1: unknown field "shows")"},
        {"stove", "", R"({"pickUp": null})", R"("pickUp" is missing)"},
        {"stove", "", R"({"restore": null})", R"("restore" is missing)"},
        {"stove", "", R"({"restore": [{"flag": "hit42", "frame": 4}, {"flag": "hit44", "frame": 10}]})", R"(each stage's rest frame, in stage order)"},
        {"stove", "", R"({"rests": [1, 4, 5, 11]})", R"("rests" must be rising frames from 1)"},
        {"stove", "", R"({"locks": [{"from": 5, "to": 10}]})", R"("from" must be a segment's first frame)"},
        {"door6", "", R"({"hotspot": null})", R"("hotspot" is missing)"},
        {"door6", "", R"({"hotspot": {"name": "doorclick", "to": "img99"}})", R"(hotspot: "to" "img99" is no view)"},
        {"door6", "", R"({"hotspot": {"name": "doorclick", "to": "img9", "hideWhenTaken": "itmtaken"}})", R"(hotspot: unknown field "hideWhenTaken")"},
        {"door6", "", R"({"pickUp": {"name": "doorclick", "icon": "obj1", "taken": "itmtaken"}})", R"(unknown field "pickUp")"},
        {"door6", "", R"({"restore": [{"flag": "hit30", "frame": 4}, {"flag": "hit31", "frame": 9}, {"flag": "hit32", "frame": 6}]})", R"(in stage order)"},
        {"co", "img7", R"({"composite": "obj99"})", R"("composite" "obj99" is no icon)"},
        {"co", "img7", R"({"composite": null})", R"("composite" is missing)"},
        {"co", "img7", R"({"flag": "itmtaken"})", R"("flag" "itmtaken" is no ProgressFlag)"},
        {"co", "img7", R"({"items": [{"pickUp": "coin1", "view": "img7", "display": "obj11", "taken": "itmtaken11"}]})", R"(at least 2)"},
        {"co", "img7", R"({"items": [{"pickUp": "coin1", "view": "img8", "display": "obj11", "taken": "itmtaken11"}, {"pickUp": "coin2", "view": "img8", "display": "obj12", "taken": "itmtaken12"}]})", R"(item 1: "pickUp" "coin1" does not stand on view "img8")"},
        {"co", "img7", R"({"items": [{"pickUp": "coin1", "view": "img7", "display": "obj19", "taken": "itmtaken11"}, {"pickUp": "coin2", "view": "img8", "display": "obj12", "taken": "itmtaken12"}]})", R"(item 1: "display" "obj19" is no child of the display)"},
        {"co", "img7", R"({"items": [{"pickUp": "coin1", "view": "img7", "display": "obj11", "taken": "itmtaken11"}, {"pickUp": "coin2", "view": "img8", "display": "obj12", "taken": "itmtaken11"}]})", R"(item 2: "itmtaken11" serves two items)"},
        {"co", "img7", R"({"items": [{"pickUp": "coin1", "view": "img7", "display": "obj11", "taken": "hit3"}, {"pickUp": "coin2", "view": "img8", "display": "obj12", "taken": "itmtaken12"}]})", R"(item 1: "taken" "hit3" is no TakenFlag)"},
        {"co", "img7", R"({"items": [{"pickUp": "coin1", "view": "img77", "display": "obj11", "taken": "itmtaken11"}, {"pickUp": "coin2", "view": "img8", "display": "obj12", "taken": "itmtaken12"}]})", R"(item 1: "view" "img77" is no view)"},
    };
    for (const BadData& c : cases) {
        // A fresh fixture for each row keeps one patch from leaking into the next, so the rows can
        // stand in any order.
        json room = mk::test::additionsFixture();
        // A merge patch goes into objects field by field but replaces arrays whole. That is why a
        // row that spoils one item still spells out the full "items" list, and why a null in a row
        // removes the field rather than storing a null. The view is given for "co" and left empty
        // for the others.
        mk::test::instanceOf(room, c.name, c.view).merge_patch(json::parse(c.patch));
        std::string all = problemsWith(room);
        // A failed EXPECT lets the loop go on, so one run reports every bad row, each with its
        // instance, its patch and the problems actually found.
        EXPECT_NE(all.find(c.message), std::string::npos) << c.name << " " << c.patch << ": expected " << c.message
                                                           << ", got:" << all;
    }
}

TEST(AdditionsValidation, CountersAndTheDroppedIconAreChecked) {
    // These cases change the room through a function because a merge patch cannot erase, rename or
    // append a single element inside an array.
    struct RoomCase {
        const char* what;
        std::function<void(json&)> patch;
        const char* message;
    };
    // The first two rows make the same change and look for different messages, since a missing
    // counter must be reported both where a pick-up counts on it and where an effect does. The
    // last two put "$dropped" first in a view's restore list and then in a delayed step inside a
    // drop rule, where it is refused as well. The paths rely on the fixture's order: indexing a
    // mutable json value creates what is absent instead of failing, so reordering the fixture can
    // send a patch to the wrong place.
    const RoomCase cases[] = {
        {"pick-up counting on a counter the room lacks",
         [](json& j) { j["counters"].erase(1); }, R"(counter "countNum1" is not one of the room's "counters")"},
        {"count effect on a counter the room lacks",
         [](json& j) { j["counters"].erase(1); }, R"(effect 2: counter "countNum1" is not one of the room's "counters")"},
        {"counter listed twice", [](json& j) { j["counters"][1]["name"] = "countNum"; }, R"(is listed twice)"},
        {"the dropped icon outside a drop rule",
         [](json& j) { j["views"][2]["restore"].push_back({{"hide", "$dropped"}}); }, R"("$dropped" (the released icon) is known only)"},
        {"the dropped icon in a delayed step",
         [](json& j) { j["dropRules"][1]["effects"][3]["then"][0]["do"].push_back({{"hide", "$dropped"}}); },
         R"(do, effect 3: "$dropped")"},
    };
    for (const RoomCase& c : cases) {
        json room = mk::test::additionsFixture();
        // The patch must run before the problems are gathered, because problemsWith checks its own
        // copy of the room.
        c.patch(room);
        std::string all = problemsWith(room);
        // The label is printed on failure because a function, unlike the JSON text of the other
        // table, cannot be shown.
        EXPECT_NE(all.find(c.message), std::string::npos) << c.what << ": expected " << c.message << ", got:" << all;
    }
}

}  // namespace

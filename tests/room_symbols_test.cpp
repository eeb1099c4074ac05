// Symbols built from a room's art: keyframes expand into one placed part per frame.
#include <gtest/gtest.h>

#include "platform/display/Engine.h"
#include "runtime/SymbolBuilder.h"

using namespace mk;
using json = nlohmann::json;

// Checks how SymbolBuilder turns a JSON symbol table into frames: get builds a symbol by name,
// each frame lists the art parts and children present on it, and withChildInit adds start-up code
// for a nested clip. JSON frame numbers count from 1, while the frames vector is indexed from 0.
TEST(RoomSymbols, KeyframesAreInterpolatedAcrossTheFramesBetweenThem) {
    json symbols = json::parse(R"({
      "lid": {"frames": 5, "parts": [
        {"art": "lid", "keys": [{"frame": 1, "x": 0, "alpha": 1},
                                {"frame": 5, "x": 40, "alpha": 0, "rotation": 90, "art": "lid_open"}]}]}
    })");
    SymbolBuilder b(symbols, "g9_");
    auto s = b.get("lid");
    ASSERT_EQ(s->frameCount(), 5);
    struct Row {
        int frame;
        double x, alpha, rotation;
        const char* art;
    };
    // Frame 2 is a quarter of the way from the key at 1 to the key at 5: x = 40 / 4 = 10, alpha =
    // 1 - 0.25, rotation = 90 / 4 = 22.5, with the rotation the first key leaves out taken as 0.
    // Art cannot be blended, so it changes only on the later key's own frame.
    for (Row r : {Row{1, 0, 1, 0, "g9_lid"}, Row{2, 10, 0.75, 22.5, "g9_lid"}, Row{4, 30, 0.25, 67.5, "g9_lid"},
                  Row{5, 40, 0, 90, "g9_lid_open"}}) {
        ASSERT_EQ(s->frames[r.frame - 1].art.size(), 1u) << r.frame;
        const ArtPart& p = s->frames[r.frame - 1].art[0];
        EXPECT_DOUBLE_EQ(p.transform.x, r.x) << r.frame;
        EXPECT_DOUBLE_EQ(p.tint.alpha, r.alpha) << r.frame;
        EXPECT_DOUBLE_EQ(p.transform.rotation, r.rotation) << r.frame;
        EXPECT_EQ(p.art, r.art) << r.frame;
    }
}

TEST(RoomSymbols, HeldKeysPartRangesAndChildFrames) {
    json symbols = json::parse(R"({
      "dot": {},
      "box": {"frames": 6, "labels": {"open": 6}, "parts": [
        {"art": "a", "keys": [{"frame": 2, "y": 5, "tween": false}, {"frame": 4, "y": 50}], "to": 5}],
        "children": [{"name": "key1", "symbol": "dot", "x": 3, "frames": [5, 6]}]}
    })");
    SymbolBuilder b(symbols, "");
    auto s = b.get("box");
    EXPECT_TRUE(s->frames[0].art.empty());  // before its first key
    // With tweening, frame 3 would be halfway between 5 and 50, at 27.5.
    EXPECT_DOUBLE_EQ(s->frames[2].art[0].transform.y, 5);  // held
    EXPECT_DOUBLE_EQ(s->frames[3].art[0].transform.y, 50);
    EXPECT_TRUE(s->frames[5].art.empty());  // past "to"
    EXPECT_TRUE(s->frames[3].children.empty());
    ASSERT_EQ(s->frames[4].children.size(), 1u);
    EXPECT_EQ(s->frames[4].children[0].symbol, s->frames[5].children[0].symbol);  // lives on
    EXPECT_EQ(s->frameOfLabel("open"), 6);
    // An unknown name gives null, not an exception.
    EXPECT_EQ(b.get("missing"), nullptr);
}

TEST(RoomSymbols, AnInitCanBeGivenToAClipInsideAChild) {
    Engine engine{Services{}};
    json symbols = json::parse(R"({
      "mirror": {"frames": 3},
      "holder": {"children": [{"name": "m", "symbol": "mirror"}]}
    })");
    SymbolBuilder b(symbols, "");
    SymbolPtr holder = b.get("holder");
    SymbolPtr patched = withChildInit(holder, {"m"}, [](Clip& c) { c.setFrameScript(1, [](Clip& s) { s.stopAt(3); }); });
    // The unpatched holder is made too, to show that withChildInit leaves the symbol it was given
    // unchanged.
    auto plain = Clip::create(holder);
    auto made = Clip::create(patched);
    EXPECT_EQ(plain->child("m")->currentFrame(), 1);
    EXPECT_EQ(made->child("m")->currentFrame(), 3);
}

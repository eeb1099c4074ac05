// The order of making ahead: what one tap reaches from what was shown comes first, the rest of
// the timelines after; a level's room leads from its title to its first View and from each
// View to where its taps go.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/draw/AheadOrder.h"
#include "platform/draw/RenderMath.h"
#include "support/RoomHarness.h"

using namespace mk;

namespace {

// A four-frame clip whose frame 1 leads to frame 2 only, each frame with a picture of its own;
// frame 2 holds a drawer that names no next frame (a tap plays it through).
SymbolPtr navigatingClip() {
    auto drawer = makeSymbol("drawer", 2);
    drawer->frames[0].art.push_back({"d1", Transform{}, Tint{}});
    drawer->frames[1].art.push_back({"d2", Transform{}, Tint{}});
    auto s = makeSymbol("views", 4);
    for (int f = 1; f <= 4; ++f) s->frames[size_t(f - 1)].art.push_back({"v" + std::to_string(f), Transform{}, Tint{}});
    s->frames[0].leadsTo = std::vector<int>{2};
    ChildPlacement p;
    p.name = "drawer";
    p.symbol = drawer;
    s->frames[1].children.push_back(p);
    return s;
}

// The pictures of each tier, in the order they are visited, until none is left.
std::vector<std::vector<std::string>> tiers(AheadOrder& order) {
    std::vector<std::vector<std::string>> out;
    for (;;) {
        std::vector<std::string> tier;
        if (!order.nextTier([&](const ArtPart& part, const Matrix&) { tier.push_back(part.art); })) return out;
        out.push_back(tier);
    }
}

using Tiers = std::vector<std::vector<std::string>>;

}  // namespace

TEST(AheadOrder, WhatOneTapReachesComesBeforeTheRestOfTheTimeline) {
    struct Case {
        const char* what;
        int frame;  // shown on it; 0: expected, not yet shown
        Tiers expected;
    };
    for (const Case& c : {
             Case{"shown on frame 1", 1, {{"v2", "d1", "d2"}, {"v1", "v3", "v4"}}},
             Case{"expected: enters on frame 1", 0, {{"v1", "v2", "d1", "d2"}, {"v3", "v4"}}},
             Case{"shown on a frame that names no next one", 3, {{"v1", "v2", "d1", "d2", "v3", "v4"}, {}}},
         }) {
        AheadOrder order;
        order.frameDrawn({{navigatingClip(), c.frame, Matrix{}}});
        EXPECT_EQ(tiers(order), c.expected) << c.what;
    }
}

TEST(AheadOrder, ANewFrameStartsFromTheFirstTierAndWalksNothingTwice) {
    auto clip = navigatingClip();
    AheadOrder order;
    order.frameDrawn({{clip, 1, Matrix{}}});
    ASSERT_TRUE(order.nextTier([](const ArtPart&, const Matrix&) {}));
    // The next frame shows frame 2: only what was not walked yet is visited.
    order.frameDrawn({{clip, 2, Matrix{}}});
    EXPECT_EQ(tiers(order), (Tiers{{"v1", "v3", "v4"}, {}}));
    // At another scale the rasters differ: walked again.
    order.frameDrawn({{clip, 1, scaling(2, 2)}});
    EXPECT_EQ(tiers(order), (Tiers{{"v2", "d1", "d2"}, {"v1", "v3", "v4"}}));
    // A level's art left: what is shown next is walked anew.
    order.forget();
    EXPECT_FALSE(order.tiersLeft());
    order.frameDrawn({{clip, 1, Matrix{}}});
    EXPECT_EQ(tiers(order).front(), (std::vector<std::string>{"v2", "d1", "d2"}));
}

TEST(AheadOrder, ALevelLeadsFromItsTitleToItsFirstViewAndFromEachViewWhereItsTapsGo) {
    Engine engine{Services{}};
    BuiltLevel built = buildLevelFromPackage(test::roomPackage("game1"), "room.json", engine.art(), "ahead-order/");
    ASSERT_TRUE(built.ok()) << built.error;
    const Symbol& root = built.root->symbol();
    EXPECT_EQ(root.frames[0].leadsTo, std::vector<int>{2});
    auto game = std::find_if(root.frames[1].children.begin(), root.frames[1].children.end(),
                             [](const ChildPlacement& c) { return c.name == "Gamemc"; });
    ASSERT_NE(game, root.frames[1].children.end());
    const Symbol& room = *game->symbol;
    auto leads = [&](const std::string& from) {
        std::vector<std::string> labels;
        for (int f : room.frames[size_t(room.frameOfLabel(from) - 1)].leadsTo.value())
            labels.push_back(room.frames[size_t(f - 1)].label);
        std::sort(labels.begin(), labels.end());
        return labels;
    };
    EXPECT_EQ(room.frames[0].leadsTo, std::vector<int>{room.frameOfLabel("img1")});  // the start-up
    const nlohmann::json description = test::roomPackage("game1").room;
    for (const auto& view : description["views"]) {
        const std::string label = view["label"];
        std::vector<std::string> want;
        for (const auto& h : view.value("hotspots", nlohmann::json::array())) want.push_back(h["to"]);
        if (label == "img1") want.push_back("gate");
        else want.push_back("img1");  // game1 has one hub: every other View goes back to it
        std::sort(want.begin(), want.end());
        want.erase(std::unique(want.begin(), want.end()), want.end());
        EXPECT_EQ(leads(label), want) << label;
    }
    engine.art().removePrefix("ahead-order/");
}

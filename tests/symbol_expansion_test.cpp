// Expanding symbols costs what the symbols hold, never what their numbers claim or what their
// paths fan out to.
#include <gtest/gtest.h>

#include <set>

#include "platform/package/PackageBudget.h"
#include "runtime/SymbolBuilder.h"

using namespace mk;
using json = nlohmann::json;

namespace {

// Distinct symbols reachable from `root`, itself included.
std::set<const Symbol*> reachable(const SymbolPtr& root) {
    std::set<const Symbol*> seen{root.get()};
    std::vector<const Symbol*> todo{root.get()};
    while (!todo.empty()) {
        const Symbol* s = todo.back();
        todo.pop_back();
        for (const FrameDef& f : s->frames)
            for (const ChildPlacement& c : f.children)
                if (c.symbol && seen.insert(c.symbol.get()).second) todo.push_back(c.symbol.get());
    }
    return seen;
}

TEST(SymbolExpansion, AnInitDownAFanningPathCopiesEachSymbolOnce) {
    // Level k has two designs, each holding both designs of level k + 1 under the name "a":
    // a path of 30 steps reaches 2^30 placements, but only 60 distinct symbols.
    const int levels = 30;
    json symbols = json::object();
    for (int k = 0; k < levels; ++k)
        for (const char* side : {"l", "r"}) {
            json def = {{"frames", 2}};
            if (k + 1 < levels)
                def["children"] = {{{"name", "a"}, {"symbol", "l" + std::to_string(k + 1)}},
                                   {{"name", "a"}, {"symbol", "r" + std::to_string(k + 1)}}};
            symbols[side + std::to_string(k)] = def;
        }
    symbols["top"] = {{"children", {{{"name", "a"}, {"symbol", "l0"}}, {{"name", "a"}, {"symbol", "r0"}}}}};
    SymbolBuilder builder(symbols, "");
    SymbolPtr top = builder.get("top");
    ASSERT_TRUE(top);
    const std::vector<std::string> path(levels, "a");
    SymbolPtr patched = withChildInit(top, path, [](Clip&) {});
    std::set<const Symbol*> copies = reachable(patched);
    EXPECT_LE(copies.size(), reachable(top).size());
    // The deepest placements carry the init.
    const Symbol* deepest = patched.get();
    for (int k = 0; k < levels - 1; ++k) deepest = deepest->frames[0].children[0].symbol.get();
    ASSERT_EQ(deepest->frames[0].children.size(), 2u);
    EXPECT_TRUE(deepest->frames[0].children[0].init);
    EXPECT_TRUE(deepest->frames[1].children[1].init);
}

TEST(SymbolExpansion, ManyKeysOverManyFramesInterpolateInOnePass) {
    // 3000 frames and a key on every other frame, given out of order: each frame takes the
    // key in force and the tween towards the next one.
    json keys = json::array();
    for (int f = 2999; f >= 1; f -= 2) keys.push_back({{"frame", f}, {"x", f * 10}});
    json symbols = {{"slide", {{"frames", 3000}, {"parts", {{{"art", "a"}, {"keys", keys}}}}}}};
    SymbolBuilder builder(symbols, "");
    SymbolPtr s = builder.get("slide");
    ASSERT_EQ(s->frameCount(), 3000);
    for (int f : {1, 2, 3, 1500, 2999, 3000}) {
        ASSERT_EQ(s->frames[f - 1].art.size(), 1u) << f;
        EXPECT_DOUBLE_EQ(s->frames[f - 1].art[0].transform.x, f == 3000 ? 29990 : f * 10.0) << f;
    }
}

TEST(SymbolExpansion, AnUncheckedFrameCountIsNeverAllocatedAsClaimed) {
    // The room budget refuses these before a room is built; the builder alone still holds to it.
    for (json frames : {json(2'000'000'000), json(int64_t{1} << 40), json(uint64_t{1} << 63)}) {
        json symbols = {{"huge", {{"frames", frames}}}};
        SymbolBuilder builder(symbols, "");
        SymbolPtr s = builder.get("huge");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->frameCount(), kPackageBudget.framesPerSymbol) << frames;
    }
    json symbols = {{"wrapped", {{"frames", (int64_t{1} << 32) + 5}}}};
    SymbolBuilder builder(symbols, "");
    EXPECT_EQ(builder.get("wrapped")->frameCount(), kPackageBudget.framesPerSymbol) << "not wrapped to 5";
}

}  // namespace

// One reading of child paths: the display's Clip::find and the room reader's walk through the
// symbol table take the same names in the same order, so a path the reader accepts is the
// clip the runtime finds.
#include "platform/display/ChildPath.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/display/Clip.h"
#include "runtime/SymbolPaths.h"

namespace mk {
namespace {

using Steps = std::vector<std::string>;

TEST(ChildPath, NamesComeOutermostFirstAndEmptyNamesStay) {
    const std::pair<const char*, Steps> cases[] = {
        {"", {""}},           {"a", {"a"}},       {"a/b/c", {"a", "b", "c"}},
        {"a//b", {"a", "", "b"}}, {"a/", {"a", ""}}, {"/a", {"", "a"}},
    };
    for (const auto& [path, steps] : cases) EXPECT_EQ(childPathSteps(path), steps) << path;
}

TEST(ChildPath, HeadSplitsTheFirstNameFromTheRest) {
    EXPECT_EQ(splitChildPath("a").first, "a");
    EXPECT_FALSE(splitChildPath("a").rest);
    EXPECT_EQ(splitChildPath("a/b/c").first, "a");
    EXPECT_EQ(splitChildPath("a/b/c").rest, std::optional<std::string>("b/c"));
    EXPECT_EQ(splitChildPath("a/").rest, std::optional<std::string>(""));
}

TEST(ChildPath, WalkStopsAtTheFirstRefusedName) {
    Steps seen;
    EXPECT_FALSE(walkChildPath("a/b/c", [&](std::string_view n) {
        seen.emplace_back(n);
        return n != "b";
    }));
    EXPECT_EQ(seen, (Steps{"a", "b"}));
}

// A holder with an inner clip that holds a deep one, as symbols and as clips.
SymbolPtr symbolOf(const std::string& name, std::vector<std::pair<std::string, SymbolPtr>> kids = {}) {
    auto s = std::make_shared<Symbol>();
    s->name = name;
    s->frames.resize(1);
    for (auto& [n, k] : kids) s->frames[0].children.push_back({.name = n, .symbol = k});
    return s;
}

TEST(ChildPath, ClipFindAndTheSymbolWalkAgreeOnEveryPath) {
    const nlohmann::json symbols = nlohmann::json::parse(R"({
        "holder": {"children": [{"name": "inner", "symbol": "innerSym"}]},
        "innerSym": {"children": [{"name": "deep", "symbol": "deepSym"}]},
        "deepSym": {}
    })");
    SymbolPtr deep = symbolOf("deepSym");
    SymbolPtr inner = symbolOf("innerSym", {{"deep", deep}});
    ClipPtr holder = Clip::create(symbolOf("holder", {{"inner", inner}}), "holder");

    const std::pair<const char*, const char*> cases[] = {
        {"inner", "innerSym"}, {"inner/deep", "deepSym"}, {"inner/none", nullptr},
        {"none/deep", nullptr}, {"inner//deep", nullptr}, {"inner/deep/", nullptr},
    };
    for (const auto& [path, symbol] : cases) {
        Clip* found = holder->find(path);
        SymbolPathResult walked = symbolBelow(symbols, "holder", path);
        if (symbol) {
            ASSERT_NE(found, nullptr) << path;
            EXPECT_EQ(found->symbol().name, symbol) << path;
            EXPECT_EQ(walked.symbol, symbol) << path;
        } else {
            EXPECT_EQ(found, nullptr) << path;
            EXPECT_EQ(walked.symbol, "") << path;
        }
    }
    EXPECT_EQ(symbolBelow(symbols, "holder", "inner/none").lastSymbol, "innerSym");
    EXPECT_EQ(symbolBelow(symbols, "holder", "inner/none").missing, "none");
}

}  // namespace
}  // namespace mk

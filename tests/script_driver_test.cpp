// The headless driver's language, over a small fake game.
#include <gtest/gtest.h>

#include "app/ScriptDriver.h"

using namespace mk;

namespace {

// Runs driver scripts against a host that answers from plain fields, so parsing, expectations,
// taps and settling are checked without the real game. The host holds a real Engine: clips added
// under its root are what `tap` looks up, and tweens on its scheduler are what `settle` waits for.
// A test changes `coinCount`, `locked` or the clips and then reads the result's ok, line and
// message. Features the host lacks answer false or nullopt.
class FakeHost : public DriverHost {
public:
    Engine e{Services{}};
    std::string screen = "Home_Page";
    long long coinCount = 100;
    bool locked = false;
    Engine& engine() override { return e; }
    std::optional<std::string> screenLabel() override { return screen; }
    std::optional<std::string> viewLabel() override { return std::nullopt; }
    std::optional<double> flag(const std::string&) override { return std::nullopt; }
    std::optional<long long> coins() override { return coinCount; }
    bool inputLocked() override { return locked; }
    bool backKey() override { return false; }
    bool activate(bool) override { return false; }
    bool advanceClock(double) override { return false; }
    bool advertEvent(const std::string&) override { return false; }
    bool consentEvent(const std::vector<std::string>&) override { return false; }
    std::vector<std::string> playingSounds() override { return {}; }
    std::optional<std::string> lastOpenedLink() override { return std::nullopt; }
    bool saveShot(const std::string&, std::string& err) override {
        err = "no renderer";
        return false;
    }
};

// The hit area is 50 by 50 from the clip's own origin, so buttons placed at 0, 100 and 300 do not
// overlap and a click can land on one only.
ClipPtr button(const std::string& name, double x, double y) {
    auto s = makeSymbol("button");
    s->hitArea = Rect{0, 0, 50, 50};
    auto c = Clip::create(s, name);
    c->setPosition(x, y);
    return c;
}

struct Driver : ::testing::Test {
    // Must stay the first member: `driver` and `root` are bound to it, and members are initialised
    // in the order of their declaration.
    FakeHost host;
    ScriptDriver driver{host};
    Clip& root = host.e.stage().root();
};

}  // namespace

TEST_F(Driver, BadLinesFailBeforeAnythingRunsWithTheirLineNumber) {
    struct Case {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"frames 2\nfly away", 2, "unknown command"},
        {"# comment\n\nwait", 3, "takes 1"},
        {"expect text a \"unclosed", 1, "unclosed quote"},
        {"expect coins many", 1, "needs a number"},
        {"clock 5", 1, "+MS"},
        {"ad exploded", 1, "unknown advert event"},
    };
    for (auto& c : cases) {
        auto r = driver.runText(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.line, c.line) << c.script;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    }
}

TEST_F(Driver, FailingExpectReportsItsLineAndWhatWasSeen) {
    auto r = driver.runText("expect screen Home_Page\nexpect coins 100\nexpect coins 25\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 3);
    EXPECT_NE(r.message.find("saw 100"), std::string::npos);
}

TEST_F(Driver, TapClicksTheOneVisibleInputEnabledInstance) {
    auto panel = button("Exit_mc", 0, 0);
    auto yes = button("btn1", 100, 100);
    int clicks = 0;
    yes->onClick = [&](Clip&, PointerEvent&) { ++clicks; };
    panel->addChild(yes);
    root.addChild(panel);
    // A second `btn1`, outside the panel. The path Exit_mc/btn1 still fits one clip, but the bare
    // name now fits two and has to be refused.
    root.addChild(button("btn1", 300, 300));
    EXPECT_TRUE(driver.runText("tap Exit_mc/btn1").ok);
    EXPECT_EQ(clicks, 1);
    auto ambiguous = driver.runText("tap btn1");
    EXPECT_FALSE(ambiguous.ok);
    EXPECT_NE(ambiguous.message.find("more than one"), std::string::npos);
    // Only the parent is hidden. The button's own `visible` stays true, yet the tap must count it
    // as hidden.
    panel->visible = false;
    auto hidden = driver.runText("tap Exit_mc/btn1");
    EXPECT_NE(hidden.message.find("(hidden)"), std::string::npos) << hidden.message;
}

TEST_F(Driver, SettleWaitsForTweensAndLocksAndFailsAfterAMinute) {
    auto tile = button("tile", 0, 0);
    root.addChild(tile);
    // Nothing else in the test advances time, so x can reach 100 only if `settle` runs the frames
    // of this half second itself.
    host.e.scheduler().tween(tile, 0.5, {.x = 100.0});
    EXPECT_TRUE(driver.runText("settle").ok);
    EXPECT_DOUBLE_EQ(tile->transform.x, 100);
    // Nobody releases this lock, so `settle` has to give up on its own and say why.
    host.locked = true;
    auto r = driver.runText("settle");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("input still locked"), std::string::npos);
}

TEST_F(Driver, SettleDoesNotWaitForALoopingClip) {
    auto s = makeSymbol("spinner", 4);
    s->autoPlay = true;
    auto spinner = Clip::create(s, "LoaderAnim");
    root.addChild(spinner);
    // Five frames take the four-frame clip past its end and round again. It has no last frame to
    // wait for, so counting it as busy would make `settle` fail.
    EXPECT_TRUE(driver.runText("frames 5\nsettle").ok);
}

TEST_F(Driver, MissingFeaturesFailClearly) {
    // The host's backKey() returns false, and the driver must turn that into a failed line, not
    // pass over it.
    auto r = driver.runText("key back");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("not available"), std::string::npos);
}

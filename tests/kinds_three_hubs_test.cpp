// Navigation among three hubs in a row (leftbtn, rightbtn), and back to the hub seen last by
// closebtn and downbtn.
#include "support/ThreeHubRoom.h"

using namespace mk;
using mk::test::ThreeHubRoom;

namespace {

// The short view and control names are tapped and read through the base fixture; a Controls value
// gives the expected visibility of all five controls together, so a control that stays visible by
// mistake is caught as well.
struct ThreeHubs : ThreeHubRoom {
    struct Controls {
        bool closebtn, downbtn, gateicon, leftbtn, rightbtn;
    };
    void expectControls(const Controls& c) {
        EXPECT_EQ(shown("closebtn"), c.closebtn) << view();
        EXPECT_EQ(shown("downbtn"), c.downbtn) << view();
        EXPECT_EQ(shown("gateicon"), c.gateicon) << view();
        EXPECT_EQ(shown("leftbtn"), c.leftbtn) << view();
        EXPECT_EQ(shown("rightbtn"), c.rightbtn) << view();
    }
    // The order hit, hit1, hit2 follows img1, img2, img3, so {0, 1, 0} means the player stands on
    // img2 and the flag of the hub just left is cleared.
    std::vector<double> hubFlags() { return {flag("hit"), flag("hit1"), flag("hit2")}; }
};

TEST_F(ThreeHubs, EachViewShowsItsControlsAndEachHubSetsItsOwnFlag) {
    ASSERT_EQ(view(), "img1");
    // The values follow the field order of Controls: on the first hub only gateicon and rightbtn
    // show, as nothing lies to its left.
    expectControls({false, false, true, false, true});
    EXPECT_EQ(hubFlags(), (std::vector<double>{1, 0, 0}));
    tap("rightbtn");
    ASSERT_EQ(view(), "img2");
    expectControls({false, false, true, true, true});
    EXPECT_EQ(hubFlags(), (std::vector<double>{0, 1, 0}));
    tap("rightbtn");
    ASSERT_EQ(view(), "img3");
    expectControls({false, false, true, true, false});
    EXPECT_EQ(hubFlags(), (std::vector<double>{0, 0, 1}));
    tap("gateicon");
    ASSERT_EQ(view(), "gate");
    expectControls({false, true, false, false, false});
    go("img6");
    expectControls({true, false, false, false, false});
}

TEST_F(ThreeHubs, LeftAndRightWalkTheRowOneHubAtATime) {
    tap("rightbtn");
    tap("rightbtn");
    EXPECT_EQ(view(), "img3");
    tap("leftbtn");
    EXPECT_EQ(view(), "img2");
    tap("leftbtn");
    EXPECT_EQ(view(), "img1");
    // Called off their hubs (they are hidden there) the handlers only play the sound.
    go("gate");
    rightbtnfun(*ctx);
    leftbtnfun(*ctx);
    EXPECT_EQ(view(), "gate");
}

TEST_F(ThreeHubs, CloseAndDownReturnToTheHubSeenLast) {
    tap("rightbtn");
    tap("rightbtn");
    tap("click3");
    ASSERT_EQ(view(), "img6");
    tap("closebtn");
    EXPECT_EQ(view(), "img3");
    // This moves from img3 to img2 before the gate is entered, so downbtn must give img2; a hub
    // remembered only from the earlier visit to img6 would give img3.
    tap("leftbtn");
    tap("gateicon");
    ASSERT_EQ(view(), "gate");
    tap("downbtn");
    EXPECT_EQ(view(), "img2");
    tap("leftbtn");
    tap("click1");
    tap("closebtn");
    EXPECT_EQ(view(), "img1");
}

}  // namespace

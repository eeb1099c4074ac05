// The worked room of the level authors' guide, packed as mkpack packs it and played: what the
// guide says the room does is what it does.
#include <gtest/gtest.h>

#include "support/RoomHarness.h"
#include "tools/RoomCheck.h"
#include "tools/RoomPacker.h"

namespace mk {
namespace {

std::filesystem::path workedRoomDir() { return std::filesystem::path(test::sourceDir()) / "fixtures/rooms/worked_example"; }

// The room goes through the packer and then the package reader before it is played, so a fault in
// either step fails these tests just as a fault in the room would.
class WorkedRoom : public test::RoomHarness {
protected:
    WorkedRoom() : RoomHarness("", "worked/") {}

    // The checks are EXPECT because a fatal ASSERT can only return from a void function, and this
    // one must hand back a package. When parsing fails, an empty package is returned, so the
    // missing one is never dereferenced.
    LevelPackage package() const override {
        tools::PackResult packed = tools::packRoomFolder(workedRoomDir(), tools::runtimeRoomProblems());
        EXPECT_TRUE(packed.ok()) << packed.error;
        ParsedPackage parsed = parseLevelPackage(packed.packageBytes);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        return parsed.ok() ? *parsed.package : LevelPackage{};
    }

    // A failed ASSERT in here ends only this helper; the calling test carries on from wherever the
    // room then stands.
    void openChest() {
        tap("click1");
        ASSERT_EQ(view(), "img2");
        tap("key1");
        ASSERT_TRUE(shown("obj1"));
        drag("obj1", "side1");
        settle(20);
        ASSERT_EQ(frameOf("side1"), 12);
    }
};

TEST_F(WorkedRoom, TheKeyOpensTheChestAndTheGemOpensTheDoor) {
    EXPECT_EQ(view(), "img1");
    tap("click1");
    EXPECT_EQ(view(), "img2");

    tap("key1");
    EXPECT_TRUE(shown("obj1"));
    EXPECT_FALSE(shown("key1"));
    EXPECT_EQ(flag("itmtaken"), 1);

    drag("obj1", "side1");
    EXPECT_EQ(flag("hit1"), 1) << "the rule sets its flag as the chest starts";
    EXPECT_FALSE(shown("obj1")) << "the key is used up";
    // Has to be checked ahead of settle(20), after which the lock is expected to be gone and the
    // chest to rest on frame 12.
    EXPECT_TRUE(ctx->inputLocked()) << "the chest locks the room while it opens";
    settle(20);
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(frameOf("side1"), 12);

    tap("side1/gem");
    EXPECT_TRUE(shown("obj2"));
    EXPECT_EQ(flag("itmtaken1"), 1);

    tap("closebtn");
    EXPECT_EQ(view(), "img1");
    tap("gateicon");
    EXPECT_EQ(view(), "gate");
    drag("obj2", "gate1");
    EXPECT_FALSE(shown("obj2"));
    settle(70);
    EXPECT_EQ(level->currentLabel(), "gover");
}

TEST_F(WorkedRoom, EveryViewShowsTheChestAsItWasLeft) {
    openChest();
    tap("closebtn");
    ASSERT_EQ(view(), "img1");
    // In openChest the name side1 meant the close-up's chest; in this view it means the hub's, so
    // frame 12 must have carried over from one instance to the other.
    EXPECT_EQ(frameOf("side1"), 12) << "the hub's chest is restored from the close-up's instance";
    EXPECT_TRUE(shown("side1/gem"));

    tap("click1");
    ASSERT_EQ(view(), "img2");
    EXPECT_EQ(frameOf("side1"), 12) << "the close-up's own restore";
    tap("side1/gem");
    EXPECT_TRUE(shown("obj2"));

    tap("closebtn");
    EXPECT_EQ(frameOf("side1"), 12);
    EXPECT_FALSE(shown("side1/gem")) << "a taken item is gone from the hub's chest too";
    tap("click1");
    EXPECT_FALSE(shown("side1/gem"));
    EXPECT_FALSE(shown("key1"));
}

}  // namespace
}  // namespace mk

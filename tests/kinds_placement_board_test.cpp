// A placement board: slots filled by drop rules, the last fill starts the finale, whose inner
// copy shows the filled marks again; a solved board rebuilds itself on its rest frame.
#include "support/AdditionsRoom.h"

using namespace mk;

namespace {

struct Board : mk::test::AdditionsRoom {};

TEST_F(Board, TheLastFillStartsTheFinaleInTheSameReleaseAndTheInnerCopyIsFilled) {
    giveIcon("obj24");
    giveIcon("obj25");
    go("img5");
    EXPECT_FALSE(shown("board/wi1"));
    drag("obj25", "board");
    EXPECT_TRUE(shown("board/wi2"));
    EXPECT_EQ(frameOf("board/wi2"), 2);
    EXPECT_EQ(frameOf("board"), 1);
    drag("obj24", "board");
    EXPECT_EQ(flag("hit22"), 1);
    EXPECT_EQ(frameOf("board"), 2);
    EXPECT_FALSE(ctx->inputLocked());  // frame 2 still takes input
    EXPECT_EQ(frameOf("board/win/wi1"), 2);
    EXPECT_TRUE(shown("board/win/wi2"));
    frames(1);
    EXPECT_TRUE(ctx->inputLocked());
    frames(3);
    EXPECT_EQ(frameOf("board"), 6);
    EXPECT_FALSE(at("board")->isPlaying());
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_EQ(frameOf("board/win/wi1"), 2);
}

TEST_F(Board, ABoardCreatedWithSomeSlotsShowsExactlyThoseOnFrame1) {
    set("hit21");
    go("img5");
    EXPECT_EQ(frameOf("board"), 1);
    EXPECT_FALSE(shown("board/wi1"));
    EXPECT_TRUE(shown("board/wi2"));
    EXPECT_EQ(frameOf("board/wi2"), 2);
}

TEST_F(Board, ASolvedBoardJumpsToItsRestWithTheInnerCopyFilledAndTheRoomLive) {
    set("hit20");
    set("hit21");
    set("hit22");
    go("img5");
    EXPECT_EQ(frameOf("board"), 6);
    EXPECT_FALSE(at("board")->isPlaying());
    EXPECT_FALSE(ctx->inputLocked());
    EXPECT_TRUE(shown("board/win/wi1"));
    EXPECT_EQ(frameOf("board/win/wi1"), 2);
    EXPECT_EQ(frameOf("board/win/wi2"), 2);
}

}  // namespace

// Saves that fail: a full disk during play, and the app's end while a gift is still owed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "platform/save/Amf3.h"
#include "shell/DailyGift.h"
#include "support/AssembledShell.h"
#include "support/LoopPump.h"
#include "support/ScopedEnv.h"
#include "support/UnreliableStorage.h"

using namespace mk;

namespace {

// Runs the assembled shell on storage whose writes can be made to fail, and compares three things
// after a step: the record in memory (`kept`), the bytes in the save file and the text on stderr.
// SetUp puts the storage in place before start(), so a later start() in the same test reads what
// the earlier shell managed to write. The gift is followed in two steps, the tap that records it
// as owed and the later frame that credits it, because a save can fail or the app can end between
// them.
struct SaveFailure : test::AssembledShell {
    test::UnreliableStorage* disk = nullptr;

    // `storage` owns the object and `disk` only points at it, so `disk` holds good until `storage`
    // is given something else. The pointer has to be taken before the move, which leaves
    // `unreliable` null.
    void SetUp() override {
        auto unreliable = std::make_unique<test::UnreliableStorage>(folder->path);
        disk = unreliable.get();
        storage = std::move(unreliable);
    }
    std::vector<uint8_t> fileBytes() { return storage->read(MainData::kFileName).bytes; }
    amf3::Value savedRecord() {
        auto decoded = amf3::decode(fileBytes());
        EXPECT_TRUE(decoded) << decoded.error.what;
        return decoded ? *decoded.value : amf3::Value();
    }
};

}  // namespace

TEST_F(SaveFailure, APurchaseOnAFullDiskIsReportedThePlayGoesOnAndTheNextSaveWritesItAll) {
    // No shipped packages: the level's load fails at once and the player goes back to the list.
    test::TempFolder noPackages;
    test::ScopedEnv assets("MURKHOLD_ASSET_DIR", noPackages.path.c_str());
    // 40 coins and level 2 open: level 3 costs 10, so the purchase leaves 30 in memory while these
    // bytes stay on disk.
    const std::vector<uint8_t> old = amf3::encode(
        amf3::Value::object({{"tcoin", amf3::Value::integer(40)}, {"Level2unlock", amf3::Value::boolean(true)}}));
    ASSERT_TRUE(storage->writeAtomic(MainData::kFileName, old));
    start();
    toLevelPage();
    const std::string where = storage->describe(MainData::kFileName);

    // Set only now, since the seeding write above has to succeed.
    disk->failWith = ENOSPC;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(tap("levelsel/Level3"));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("murkhold: " + where + ": not saved: No space left on device"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(fileBytes(), old);
    EXPECT_EQ(shell().kept.tcoin, 30);
    EXPECT_TRUE(shell().kept.unlock(3));

    // Play goes on while the disk stays full, and each save that fails says so.
    ASSERT_TRUE(test::pumpUntil(*engine, [this] { return bool(named("server_load/home_btn").visible); }));
    ASSERT_TRUE(tap("server_load/home_btn"));
    // Queued before the tap that draws it. 30 coins and these 80 make the 110 expected after the
    // credit.
    random.next.push_back(0.85);  // the box's frame of 80 coins
    ASSERT_TRUE(tap("storebtn"));
    ASSERT_TRUE(tap("store_mc/menu_buymc/day_earn"));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(tap("gift_boxmc/mc_giftbox_anim"));
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(where + ": not saved: No space left on device"), std::string::npos) << said;
    EXPECT_EQ(fileBytes(), old);

    // Space is back before the gift's credit: its write holds the whole record, the purchase too.
    disk->failWith = 0;
    // The capture spans the credit, so an empty text means that its save reported no failure.
    testing::internal::CaptureStderr();
    frames(gift::kRewardCreditFrame);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(shell().kept.tcoin, 110);
    EXPECT_FALSE(shell().shareobjmain->unsaved());
    // The file goes from 40 coins straight to 110, which is 40 - 10 + 80, as neither save in
    // between reached it.
    amf3::Value saved = savedRecord();
    EXPECT_EQ(*saved.find("tcoin"), amf3::Value::integer(110));
    EXPECT_TRUE(saved.find("Level3unlock")->isTrue());
    EXPECT_TRUE(saved.find("Level2unlock")->isTrue());
    EXPECT_EQ(*saved.find("lastdatetimestamp"), amf3::Value::number(shell().kept.lastdatetimestamp));
    EXPECT_FALSE(saved.has(MainData::kGiftCoinsOwed));

    // If the debt were still on file, this start would pay the 80 a second time and show 190.
    start();
    EXPECT_EQ(shell().kept.tcoin, 110);
    EXPECT_TRUE(shell().kept.unlock(3));
}

TEST_F(SaveFailure, LeavingBeforeTheGiftsCreditWritesNothingAndTheNextStartPaysIt) {
    android = true;
    start();
    toLevelPage();
    random.next.push_back(0.85);  // the box's frame of 80 coins
    ASSERT_TRUE(tap("storebtn"));
    ASSERT_TRUE(tap("store_mc/menu_buymc/day_earn"));
    ASSERT_TRUE(tap("gift_boxmc/mc_giftbox_anim"));
    // Ten frames short of the credit: the balance is still 100, while the file already names the
    // 80 as owed.
    frames(gift::kRewardCreditFrame - 10);
    ASSERT_EQ(shell().kept.tcoin, 100);
    const std::vector<uint8_t> owing = fileBytes();
    ASSERT_EQ(*savedRecord().find(MainData::kGiftCoinsOwed), amf3::Value::integer(80));

    BackKeyEvent back;
    engine->lifecycle().onBackKey(back);
    ASSERT_TRUE(tap("Exit_mc/btn1"));
    ASSERT_TRUE(engine->lifecycle().quitRequested);
    // Counted after the exit tap, so the comparison covers only writes made while the shell and
    // engine are torn down.
    const int writesBefore = disk->writes;
    assembly.reset();  // the app ends
    engine.reset();
    EXPECT_EQ(disk->writes, writesBefore);
    EXPECT_EQ(fileBytes(), owing);

    start();
    EXPECT_EQ(shell().kept.tcoin, 180);
    EXPECT_EQ(*savedRecord().find("tcoin"), amf3::Value::integer(180));
    EXPECT_FALSE(savedRecord().has(MainData::kGiftCoinsOwed));
}

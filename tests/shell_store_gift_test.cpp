// The store's earn page, the daily gift's 24-hour rule and its draw.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "shell/DailyGift.h"
#include "support/AssembledShell.h"

using namespace mk;

namespace {

// Times are milliseconds held in doubles. A stamp such as 1.7e12 is far beyond 32 bits but exact
// in a double, so a difference of one millisecond still counts.
constexpr double kDay = gift::kGiftIntervalMs;
constexpr double kLast = 1.7e12;

struct Store : test::AssembledShell {
    // The list entered with the gift last opened at `last`, the clock at `now`.
    void listWith(double last, double now) {
        start();
        // Both times go in after start(), which loads the stamp from the save, and before the list
        // is entered, because the earn page asks the gift rule once, when it is built there.
        shell().kept.lastdatetimestamp = last;
        clock.set(now);
        toLevelPage();
    }
    // Decodes the file as it stands on disk, so the tests can check what a single write held. A
    // record that fails to decode is reported here and an empty value is returned.
    amf3::Value savedRecord() {
        auto decoded = amf3::decode(storage->read(MainData::kFileName).bytes);
        EXPECT_TRUE(decoded) << decoded.error.what;
        return decoded ? *decoded.value : amf3::Value();
    }
    // Frame 1 offers the gift, frame 2 shows it as taken.
    int dayEarnFrame() { return named("store_mc/menu_buymc/day_earn").currentFrame(); }
    // Takes the player's way from the list to the opened box, so the gift has to be available. The
    // value is queued first because the tap on the box makes the draw. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void openGift(double r) {
        random.next.push_back(r);
        ASSERT_TRUE(tap("storebtn"));
        ASSERT_TRUE(tap("store_mc/menu_buymc/day_earn"));
        ASSERT_TRUE(named("gift_boxmc").visible);
        tap("gift_boxmc/mc_giftbox_anim");
    }
};

}  // namespace

// A stamp of 0 means never opened and passes at any clock. Otherwise now - last must reach the
// full interval, so exactly 24 hours passes and a clock set back, which gives a negative
// difference, does not. The 4.1e12 case would break in a float, whose steps there are 262144 ms
// wide.
TEST(GiftRule, OpensAgain24HoursAfterTheLastOpeningComparedAtFullWidth) {
    struct Case {
        const char* what;
        double last, now;
        bool available;
    } cases[] = {
        {"never opened", 0, kLast, true},
        {"never opened, clock at 0", 0, 0, true},
        {"exactly 24 hours", kLast, kLast + kDay, true},
        {"one millisecond short", kLast, kLast + kDay - 1, false},
        {"just opened", kLast, kLast, false},
        {"30 days on", kLast, kLast + 30 * kDay, true},
        {"clock set back", kLast, kLast - 5 * kDay, false},
        {"clock set back, back past the opening", kLast, kLast + kDay - 1, false},
        {"far future stamps keep their milliseconds", 4.1e12, 4.1e12 + kDay - 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(gift::giftAvailable(c.last, c.now), c.available) << c.what;
}

TEST(GiftDraw, TheBoxOfTenFramesReachesEachOfTheSevenAmounts) {
    // f = floor(r * 10 - 1), raised to 2: frame 2 four times in ten, frames 3 to 8 once in ten,
    // frames 9 and 10 never.
    constexpr int kSamples = 100000;
    std::map<int, int> frames;
    // The half puts each sample in the middle of its step, away from the edges between frames, so
    // the counts below can be exact and not approximate.
    for (int i = 0; i < kSamples; ++i) ++frames[gift::drawFrame((i + 0.5) / kSamples, gift::kBoxFrames)];
    // Frame 2 gathers every r below 0.4: for 0.35, floor(3.5 - 1) is 2, and smaller values give -1
    // to 1, which are raised to 2.
    EXPECT_EQ(frames[2], kSamples * 4 / 10);
    for (int f = 3; f <= 8; ++f) EXPECT_EQ(frames[f], kSamples / 10) << f;
    // Uses count() because operator[] would insert the missing frames with a count of 0, and the
    // loop below would then take them for drawn ones.
    EXPECT_EQ(frames.count(1) + frames.count(9) + frames.count(10), 0u);

    std::set<int32_t> amounts;
    for (auto [f, n] : frames) amounts.insert(gift::kAmountOnFrame[static_cast<size_t>(f)]);
    EXPECT_EQ(amounts, (std::set<int32_t>{30, 40, 50, 60, 70, 80, 100}));
}

TEST(GiftDraw, EdgesOfTheDraw) {
    struct Case {
        double r;
        int frames, expected;
    } cases[] = {{0, 10, 2},          {0.2999, 10, 2}, {0.3, 10, 2},   {0.4, 10, 3},  {0.9, 10, 8},
                 {0.99999, 10, 8},    {0.5, 8, 3},     {0.99, 8, 6},   {0.9, 3, 2},   {0.5, 2, 2},
                 {1.5, 10, 10},       {-1, 10, 2}};
    for (const Case& c : cases) EXPECT_EQ(gift::drawFrame(c.r, c.frames), c.expected) << c.r << " of " << c.frames;
}

TEST_F(Store, OpeningTheStoreShowsTheBalanceOnTheEarnPageAndLeavesInputUnlocked) {
    listWith(0, kLast);
    ASSERT_TRUE(tap("storebtn"));
    EXPECT_TRUE(named("store_mc").visible);
    EXPECT_EQ(named("store_mc/n1").currentFrame(), 2);
    EXPECT_EQ(named("store_mc/menu_buymc").currentFrame(), 1);
    EXPECT_EQ(named("store_mc/coin_intmc1/txt").text(), "100");
    EXPECT_FALSE(named("store_mc/menu_buymc/day_earn").handCursor);
    EXPECT_FALSE(shell().inputLocked());
    // Opening a store that is already open must not hide it or leave the lock on.
    shell().Storemc_fun1();  // again, while it shows
    EXPECT_TRUE(named("store_mc").visible);
    EXPECT_FALSE(shell().inputLocked());
    // Tapping the tab of the page already shown keeps it selected and must release input as well.
    tap("store_mc/n1");
    EXPECT_EQ(named("store_mc/n1").currentFrame(), 2);
    EXPECT_FALSE(shell().inputLocked());
    tap("store_mc/Close_btn");
    EXPECT_FALSE(named("store_mc").visible);
}

TEST_F(Store, TheEarnPageShowsTheGiftByTheRuleWhenItIsBuilt) {
    struct Case {
        const char* what;
        double last, now;
        int frame;
    } cases[] = {
        {"never", 0, kLast, 1},
        {"exactly 24 hours", kLast, kLast + kDay, 1},
        {"one millisecond short", kLast, kLast + kDay - 1, 2},
        {"30 days", kLast, kLast + 30 * kDay, 1},
        {"clock set back", kLast, kLast - kDay, 2},
    };
    for (const Case& c : cases) {
        listWith(c.last, c.now);
        EXPECT_EQ(dayEarnFrame(), c.frame) << c.what;
        // The page keeps the plain difference. It equals the clock itself when the gift was never
        // opened, and is negative when the clock was set back.
        EXPECT_DOUBLE_EQ(named("store_mc/menu_buymc").fields["difftimeearn"], c.now - c.last) << c.what;
    }
}

TEST_F(Store, TheGiftSavesItsTimeFirstAndCreditsTheDrawnAmountAtTheClipsFrame24) {
    listWith(0, kLast);
    openGift(0.85);  // floor(7.5) = frame 7: 80 coins
    EXPECT_EQ(named("gift_boxmc/mc_giftbox_anim").currentFrame(), 7);
    // The stamp is already set while the balance is still 100, so leaving now cannot win a second
    // draw.
    EXPECT_DOUBLE_EQ(shell().kept.lastdatetimestamp, kLast);
    EXPECT_EQ(dayEarnFrame(), 2);
    Clip& reward = named("gift_boxmc/mc_giftbox_anim/mc");
    EXPECT_TRUE(reward.isPlaying());
    // The reward clip starts on frame 1, so this stops one frame short of the credit, and the
    // single step after it lands on the credit frame.
    frames(gift::kRewardCreditFrame - 2);
    EXPECT_EQ(shell().kept.tcoin, 100);
    frames(1);
    EXPECT_EQ(reward.currentFrame(), gift::kRewardCreditFrame);
    EXPECT_EQ(shell().kept.tcoin, 180);
    EXPECT_EQ(named("store_mc/coin_intmc1/txt").text(), "180");
    // Running on to the resting frame must not credit a second time.
    frames(40);
    EXPECT_EQ(reward.currentFrame(), gift::kRewardRestFrame);
    EXPECT_FALSE(reward.isPlaying());
    EXPECT_EQ(shell().kept.tcoin, 180);

    // The time and the coins are in the save: a restart a minute later finds the gift taken.
    clock.set(kLast + 60000);
    // Starts again from the save, one minute after the opening and so well inside the 24 hours.
    start();
    EXPECT_DOUBLE_EQ(shell().kept.lastdatetimestamp, kLast);
    EXPECT_EQ(shell().kept.tcoin, 180);
    toLevelPage();
    EXPECT_EQ(dayEarnFrame(), 2);
}

TEST_F(Store, TheOpenedBoxCannotBeOpenedAgainAndClosingItDoesNotCancelTheCredit) {
    listWith(0, kLast);
    openGift(0.0);  // frame 2: 30 coins
    ASSERT_EQ(named("gift_boxmc/mc_giftbox_anim").currentFrame(), 2);
    EXPECT_FALSE(named("gift_boxmc/mc_giftbox_anim").handCursor);
    // If the box drew again, 0.99 would give floor(8.9) = 8, so a second draw could not pass for
    // the first one's frame 2.
    random.next.push_back(0.99);
    tap("gift_boxmc/mc_giftbox_anim");
    EXPECT_EQ(named("gift_boxmc/mc_giftbox_anim").currentFrame(), 2);
    tap("gift_boxmc/close_btnmc");
    EXPECT_FALSE(named("gift_boxmc").visible);
    // The reward clip keeps running inside the hidden box and reaches its credit frame: 100 + 30 =
    // 130.
    frames(gift::kRewardRestFrame);
    EXPECT_EQ(shell().kept.tcoin, 130);
    // The gift is not offered again: its button no longer opens the box.
    EXPECT_EQ(dayEarnFrame(), 2);
    tap("store_mc/menu_buymc/day_earn");
    EXPECT_FALSE(named("gift_boxmc").visible);
}

TEST_F(Store, AGiftWhoseClipIsGoneBeforeItsCreditIsStillPaidOnce) {
    listWith(0, kLast);
    openGift(0.85);  // 80 coins, owed from now on
    // Far short of the credit frame, so the coins are still owed when the screen changes.
    frames(3);
    // Leaving the list pays the debt at once, giving 100 + 80 = 180; the frames run afterwards
    // must not pay it again.
    shell().clip().stopAt("Home_Page");  // the level list and its gift box are gone
    EXPECT_EQ(shell().kept.tcoin, 180);
    frames(gift::kRewardRestFrame);
    EXPECT_EQ(shell().kept.tcoin, 180);
    // And the coins were saved with the balance.
    start();
    EXPECT_EQ(shell().kept.tcoin, 180);
}

TEST_F(Store, TheWriteThatSpendsTheGiftOwesItsCoinsAndTheCreditClearsTheDebt) {
    listWith(0, kLast);
    openGift(0.85);  // 80 coins
    // Read before any frame has run: the stamp and the 80 coins owed are in the file together,
    // beside the old balance of 100. An app closed at this point has lost the gift's turn but not
    // its coins.
    amf3::Value saved = savedRecord();
    EXPECT_EQ(*saved.find("lastdatetimestamp"), amf3::Value::number(kLast));
    EXPECT_EQ(*saved.find(MainData::kGiftCoinsOwed), amf3::Value::integer(80));
    EXPECT_EQ(*saved.find("tcoin"), amf3::Value::integer(100));
    frames(gift::kRewardCreditFrame);
    saved = savedRecord();
    EXPECT_EQ(*saved.find("tcoin"), amf3::Value::integer(180));
    // The key is removed, not set to 0, so the next start finds no debt to pay.
    EXPECT_FALSE(saved.has(MainData::kGiftCoinsOwed));
}

TEST_F(Store, DebtsLeftInTheSaveArePaidOnceAtTheNextStart) {
    ASSERT_TRUE(storage->writeAtomic(MainData::kFileName,
                                     amf3::encode(amf3::Value::object({{"tcoin", amf3::Value::integer(10)},
                                                                       {std::string(MainData::kGiftCoinsOwed), amf3::Value::integer(60)},
                                                                       {std::string(MainData::kLevelEndCoinsOwed), amf3::Value::integer(25)}}))));
    start();
    // Both debts are added to the saved balance: 10 + 60 + 25 = 95.
    EXPECT_EQ(shell().kept.tcoin, 95);
    amf3::Value saved = savedRecord();
    EXPECT_EQ(*saved.find("tcoin"), amf3::Value::integer(95));
    EXPECT_FALSE(saved.has(MainData::kGiftCoinsOwed));
    EXPECT_FALSE(saved.has(MainData::kLevelEndCoinsOwed));
    toLevelPage();
    EXPECT_EQ(named("coin_intmc/txt").text(), "95");
    // Without the removal of the keys this second start would pay the 85 coins again.
    start();
    EXPECT_EQ(shell().kept.tcoin, 95);
}

// An edited debt pays what it says as a whole number of coins, or nothing, and is dropped from
// the record (from the file with the next write), so no later start pays it again.
TEST_F(Store, EditedDebtsPayTheirWholeCoinsOrNothingAndAreDropped) {
    struct Debt {
        const char* name;
        amf3::Value value;
        int32_t balance;  // after the start, from 10; both keys hold the debt, so it is paid twice
    };
    // A fraction is cut to whole coins under each key, so 2.9 twice turns 10 into 14, and -0.5
    // pays nothing. The huge value stops at the largest int32_t, and the second debt must leave it
    // there without wrapping round.
    const Debt debts[] = {
        {"negative", amf3::Value::integer(-50), 10},
        {"fraction", amf3::Value::number(2.9), 14},
        {"negative fraction", amf3::Value::number(-0.5), 10},
        {"not a number", amf3::Value::number(std::nan("")), 10},
        {"infinite", amf3::Value::number(INFINITY), 10},
        {"text", amf3::Value::string("60"), 10},
        {"true", amf3::Value::boolean(true), 10},
        {"null", amf3::Value::null(), 10},
        {"object", amf3::Value::object({{"a", amf3::Value::integer(60)}}), 10},
        {"huge", amf3::Value::number(1e300), INT32_MAX},
    };
    for (const Debt& d : debts) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(storage->writeAtomic(
            MainData::kFileName, amf3::encode(amf3::Value::object({{"tcoin", amf3::Value::integer(10)},
                                                                  {std::string(MainData::kGiftCoinsOwed), d.value},
                                                                  {std::string(MainData::kLevelEndCoinsOwed), d.value}}))));
        start();
        EXPECT_EQ(shell().kept.tcoin, d.balance);
        // Looks at the record in memory, because the file may keep the key until the next write.
        EXPECT_FALSE(shell().shareobjmain->data().has(MainData::kGiftCoinsOwed));
        EXPECT_FALSE(shell().shareobjmain->data().has(MainData::kLevelEndCoinsOwed));
        // A repeated payment would show here, for example as 18 instead of 14 for the fraction.
        start();
        EXPECT_EQ(shell().kept.tcoin, d.balance);
    }
}

TEST_F(Store, ClosingAndReopeningTheStoreDoesNotAskTheRuleAgain) {
    // One millisecond short, so the page is built with the gift shown as taken.
    listWith(kLast, kLast + kDay - 1);
    tap("storebtn");
    EXPECT_EQ(dayEarnFrame(), 2);
    tap("store_mc/Close_btn");
    // Two days after the opening the rule would allow the gift, but the button keeps its frame
    // because the page was built when the list was entered.
    clock.set(kLast + 2 * kDay);
    tap("storebtn");
    EXPECT_EQ(dayEarnFrame(), 2);
    // A new visit of the list builds the page again.
    shell().clip().stopAt(ShellRoot::kHomePage);
    // Home and back builds the page anew, and this time the rule is asked with the later clock.
    tap("play_btn");
    EXPECT_EQ(dayEarnFrame(), 1);
}

TEST_F(Store, TheRewardedAdvertButtonDoesNothingOffAndroid) {
    listWith(0, kLast);
    tap("storebtn");
    // The button is armed like the others; it is the tap that has no effect here.
    EXPECT_TRUE(named("store_mc/menu_buymc/reward_vidmc").handCursor);
    tap("store_mc/menu_buymc/reward_vidmc");
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_FALSE(named("LoaderAnim").visible);
    EXPECT_EQ(shell().kept.tcoin, 100);
    // With no advert to wait for, nothing would come later to release a lock, so the tap must not
    // leave one.
    EXPECT_FALSE(shell().inputLocked());
}

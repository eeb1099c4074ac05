// Coins earned ahead of their credit frame survive a kill. A child process runs the real shell
// (level host, store and gift, save on disk) through a daily gift or a level's end and its
// celebration, stepping its frames in real time; the test kills it with SIGKILL at random
// moments, restarts the game on the same save folder, and checks that every coin earned is on
// disk exactly once: in the balance, or owed and paid by the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include "platform/save/Amf3.h"
#include "platform/display/Engine.h"
#include "platform/save/FileStorage.h"
#include "platform/services/LinkOpeners.h"
#include "platform/audio/RecordingAudio.h"
#include "shell/Celebration.h"
#include "shell/DailyGift.h"
#include "shell/LevelCatalogue.h"
#include "shell/LevelHost.h"
#include "shell/LevelLocations.h"
#include "shell/MainData.h"
#include "shell/ShellPanels.h"
#include "tests/support/AssembledShell.h"
#include "tests/support/LoopPump.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestPaths.h"
#include "tools/RoomPacker.h"

namespace mk {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double kDayMs = gift::kGiftIntervalMs;
constexpr double kFirstClock = 1.7e12;

// What the child tells the test through a pipe, one byte each, as it passes each point.
enum Note : char {
    kStarted = 'S',   // start-up done (any debt paid)
    kArmed = 'A',     // about to open the gift or to finish the level
    kRecorded = 'R',  // the gift's draw or the level's end is written
    kCredited = 'C',  // the coins are in the balance
    kDone = 'D',
};

enum class Scenario { Restart, Gift, Celebration };

// The shell as the app puts it together, but with the test's own Asset folder, clock and draw.
class ChildGame {
public:
    ChildGame(const fs::path& saveFolder, const fs::path& assets, double clockMs, double draw)
        : storage_(saveFolder), clock_(clockMs) {
        // Every write sits a moment between its finished temp file and its rename, the point
        // where a kill costs the most, so that some kills land there.
        storage_.beforeRenameForTest = [] {
            std::this_thread::sleep_for(1ms);
            return true;
        };
        random_.next.push_back(draw);
        audio_ = std::make_unique<RecordingAudio>([this] { return engine_ ? engine_->timeMs() : 0.0; });
        Services s;
        s.clock = &clock_;
        s.random = &random_;
        s.audio = audio_.get();
        s.storage = &storage_;
        s.links = &links_;
        engine_ = std::make_unique<Engine>(s);
        LevelHostSettings levels;
        levels.assetDir = assets.string();
        host_ = std::make_unique<LevelHost>(levels);
        ShellHooks hooks;
        ShellOverlays overlays;
        panels::addOverlays(overlays);
        host_->install(hooks, overlays);
        shell_ = std::make_unique<ShellRoot>(std::move(hooks), std::move(overlays));
        host_->bind(*shell_);
        panels::installHooks(*shell_);
    }
    ~ChildGame() {
        shell_.reset();
        host_.reset();
        engine_.reset();
    }

    ShellRoot& shell() { return *shell_; }
    LevelHost& host() { return *host_; }
    Engine& engine() { return *engine_; }
    Clip& named(const std::string& path) {
        Clip* c = shell_->clip().find(path);
        if (!c) throw std::runtime_error("no clip " + path);
        return *c;
    }
    void tap(Clip& c) {
        Rect r = c.stageBounds();
        Point p{r.x + r.w / 2, r.y + r.h / 2};
        engine_->stage().pointerDown(p);
        engine_->stage().pointerUp(p);
    }
    void tap(const std::string& path) { tap(named(path)); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->stepFrame();
    }
    // One frame, then a pause, so that the frames of the moments that matter take real time.
    void slowFrame() {
        engine_->stepFrame();
        std::this_thread::sleep_for(700us);
    }

private:
    FileStorage storage_;
    test::FixedClock clock_;
    test::QueuedRandom random_;
    RecordingLinkOpener links_;
    std::unique_ptr<RecordingAudio> audio_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<LevelHost> host_;
    std::unique_ptr<ShellRoot> shell_;
};

void note(int fd, Note n) {
    char c = n;
    (void)!::write(fd, &c, 1);
}

void runGift(ChildGame& game, int fd) {
    game.frames(ShellRoot::kSplashEndFrame);
    game.tap("play_btn");
    game.tap("storebtn");
    game.tap("store_mc/menu_buymc/day_earn");
    note(fd, kArmed);
    game.tap("gift_boxmc/mc_giftbox_anim");
    note(fd, kRecorded);
    Clip& reward = game.named("gift_boxmc/mc_giftbox_anim/mc");
    while (reward.currentFrame() < gift::kRewardCreditFrame) game.slowFrame();
    note(fd, kCredited);
    while (reward.isPlaying()) game.slowFrame();
}

void runCelebration(ChildGame& game, int fd) {
    game.frames(ShellRoot::kSplashEndFrame);
    game.tap("play_btn");
    game.tap("levelsel/" + LevelCatalogue::buttonName(1));
    if (!test::pumpUntil(game.engine(), [&] { return game.host().state() != LevelHost::State::Downloading; }))
        throw std::runtime_error("the level did not load");
    Clip* root = game.shell()._Gamemc.get();
    if (!root) throw std::runtime_error("no level hosted: " + game.host().lastError());
    game.tap(*root->child("play_btn"));
    Clip& anim = game.named("confg_anim");
    game.tap(*root->find("Gamemc/lever"));
    note(fd, kArmed);
    while (!anim.visible) game.slowFrame();
    note(fd, kRecorded);
    while (anim.currentFrame() < celebration::kCreditFrame) game.slowFrame();
    note(fd, kCredited);
    while (anim.visible) game.slowFrame();
}

// The child's whole life; it never returns.
[[noreturn]] void childMain(Scenario scenario, const fs::path& saves, const fs::path& assets, double clockMs,
                            double draw, int fd) {
    int status = 0;
    try {
        ChildGame game(saves, assets, clockMs, draw);
        note(fd, kStarted);
        if (scenario == Scenario::Gift) runGift(game, fd);
        if (scenario == Scenario::Celebration) runCelebration(game, fd);
        note(fd, kDone);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child: %s\n", e.what());
        status = 3;
    }
    ::_exit(status);
}

struct ChildRun {
    std::string notes;  // what the child reported before it ended
    bool killed = false;
    int exitStatus = 0;
    bool saw(Note n) const { return notes.find(static_cast<char>(n)) != std::string::npos; }
};

// Runs the child; with `killAfter`, kills it that long after it reports `anchor` (or after it
// is started, without one).
ChildRun runChild(Scenario scenario, const fs::path& saves, const fs::path& assets, double clockMs, double draw,
                  std::optional<std::chrono::microseconds> killAfter = std::nullopt,
                  std::optional<Note> anchor = kArmed) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        childMain(scenario, saves, assets, clockMs, draw, fds[1]);
    }
    ::close(fds[1]);
    ChildRun run;
    char c;
    if (killAfter && !anchor) {
        std::this_thread::sleep_for(*killAfter);
        ::kill(pid, SIGKILL);
    }
    while (::read(fds[0], &c, 1) == 1) {
        run.notes += c;
        if (killAfter && anchor && c == *anchor) {
            std::this_thread::sleep_for(*killAfter);
            ::kill(pid, SIGKILL);
            break;
        }
    }
    // Whatever it managed to say before the signal landed still counts.
    while (::read(fds[0], &c, 1) == 1) run.notes += c;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}

struct SavedCoins {
    int32_t tcoin = 0, giftOwed = 0, levelEndOwed = 0;
    double lastdatetimestamp = 0;
    int64_t total() const { return int64_t{tcoin} + giftOwed + levelEndOwed; }
};

SavedCoins readSave(const fs::path& saves) {
    FileStorage storage(saves);
    auto file = storage.read(MainData::kFileName);
    if (file.status != Storage::ReadStatus::Ok) throw std::runtime_error("no save file");
    auto decoded = amf3::decodeFirst(file.bytes);
    if (!decoded || !decoded.value->isObject()) throw std::runtime_error("save does not decode");
    const amf3::Value& r = *decoded.value;
    auto number = [&](std::string_view key) {
        const amf3::Value* v = r.find(key);
        return v ? v->asNumber().value_or(0) : 0.0;
    };
    return SavedCoins{static_cast<int32_t>(number("tcoin")), static_cast<int32_t>(number(MainData::kGiftCoinsOwed)),
                      static_cast<int32_t>(number(MainData::kLevelEndCoinsOwed)), number("lastdatetimestamp")};
}

int tempFilesIn(const fs::path& folder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
}

class OwedCoinsKill : public ::testing::Test {
protected:
    test::TempFolder saves, assets;
    std::mt19937 rng{20270101};

    void SetUp() override {
        auto packed = tools::packRoomFolder(fs::path(test::sourceDir()) / "fixtures/rooms/one_tap",
                                            tools::runtimeRoomProblems());
        ASSERT_TRUE(packed.ok()) << packed.error;
        std::ofstream(assets.path / levelPackageFileName(1), std::ios::binary) << packed.packageBytes;
        FileStorage storage(saves.path);
        ASSERT_TRUE(storage.writeAtomic(MainData::kFileName,
                                        amf3::encode(amf3::Value::object({{"tcoin", amf3::Value::integer(100)}}))));
    }

    int64_t uniform(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); }

    // A start of the game that may itself be killed while it pays a debt, then one that is
    // not: after it nothing is owed, the balance holds every coin earned, and no temp file of
    // a cut write is left.
    void restartAndCheck(int64_t earned, const std::string& round) {
        if (uniform(0, 2) == 0)
            runChild(Scenario::Restart, saves.path, assets.path, kFirstClock, 0,
                     std::chrono::microseconds(uniform(0, 15'000)), std::nullopt);
        ChildRun clean = runChild(Scenario::Restart, saves.path, assets.path, kFirstClock, 0);
        ASSERT_EQ(clean.exitStatus, 0) << round;
        SavedCoins after = readSave(saves.path);
        EXPECT_EQ(after.giftOwed, 0) << round;
        EXPECT_EQ(after.levelEndOwed, 0) << round;
        ASSERT_EQ(after.tcoin, earned) << round << ": the coins earned are credited exactly once";
        EXPECT_EQ(tempFilesIn(saves.path), 0) << round;
    }
};

TEST_F(OwedCoinsKill, ADrawnGiftAndTheCelebrationsCoinsSurviveKillsAtAnyMoment) {
    // Draws and the amounts they open (box frames 2, 3, 5, 7 and 8).
    const std::pair<double, int32_t> draws[] = {{0.0, 30}, {0.4, 40}, {0.6, 60}, {0.85, 80}, {0.95, 100}};
    int64_t balance = 100;
    int killedBetween = 0, cutWrites = 0;
    const int kRounds = 80;
    for (int round = 0; round < kRounds; ++round) {
        const bool giftRound = round % 2 == 0;
        const double clockMs = kFirstClock + (round + 1) * 2 * kDayMs;  // the gift is always due
        const auto [draw, amount] = draws[static_cast<size_t>(round / 2) % std::size(draws)];
        const int32_t earns = giftRound ? amount : LevelHost::kCompletionCoins;
        const std::string name = std::string(giftRound ? "gift" : "celebration") + " round " + std::to_string(round);

        // Every fourth round runs to its end; the others are killed somewhere from just before
        // the gift is opened (or the level ends) to after the credit.
        std::optional<std::chrono::microseconds> killAfter;
        if (round % 4 != 3) killAfter = std::chrono::microseconds(uniform(0, giftRound ? 30'000 : 45'000));
        ChildRun run = runChild(giftRound ? Scenario::Gift : Scenario::Celebration, saves.path, assets.path, clockMs,
                                draw, killAfter);
        ASSERT_TRUE(run.killed || run.exitStatus == 0) << name << " ended badly";
        ASSERT_TRUE(run.saw(kArmed)) << name << " never reached its moment: " << run.notes;

        SavedCoins cut = readSave(saves.path);
        cutWrites += tempFilesIn(saves.path) > 0;
        // What the save says was earned: the gift's time tells whether its draw was written; the
        // level's end leaves no mark once credited, so it counts as written when the child said
        // so, and otherwise the save must hold either nothing of it or all of it.
        bool recorded = giftRound ? cut.lastdatetimestamp == clockMs : run.saw(kRecorded);
        if (!giftRound && !recorded && cut.total() == balance + earns) recorded = true;
        if (run.saw(kRecorded)) {
            EXPECT_TRUE(recorded) << name;
        }
        if (recorded) balance += earns;
        EXPECT_EQ(cut.total(), balance) << name << " (balance " << cut.tcoin << ", owed " << cut.giftOwed << " + "
                                        << cut.levelEndOwed << ", notes " << run.notes << ")";
        if (recorded && !run.saw(kCredited)) ++killedBetween;
        restartAndCheck(balance, name);
        if (HasFatalFailure()) return;
    }
    // The kills really landed between the record and the credit, and some inside a write.
    EXPECT_GE(killedBetween, 4);
    std::printf("%d kills between a record and its credit, %d inside a write\n", killedBetween, cutWrites);
}

}  // namespace
}  // namespace mk

// The level host end to end: a real http server on 127.0.0.1, a shell on a headless engine,
// and a small room that one tap finishes.
#include "shell/LevelHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/art/ArtLibrary.h"
#include "platform/package/PackageSignature.h"
#include "platform/audio/RecordingAudio.h"
#include "runtime/LevelRoot.h"
#include "shell/DownloadOverlay.h"
#include "shell/LevelLocations.h"
#include "tests/support/HostingShell.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LoopPump.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestPaths.h"
#include "tools/RoomPacker.h"

namespace mk {
namespace {

// The span only points into the string, so the string must outlive its use; no bytes are copied.
std::span<const uint8_t> bytesOf(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

const std::string& oneTapPackage() {
    // The room is packed once, on the first call, and shared by the tests after that. A packing
    // error throws, which leaves the static unset, so the next call tries again.
    static const std::string bytes = [] {
        auto packed = tools::packRoomFolder(std::filesystem::path(test::sourceDir()) / "fixtures/rooms/one_tap",
                                            tools::runtimeRoomProblems());
        if (!packed.ok()) throw std::runtime_error(packed.error);
        return packed.packageBytes;
    }();
    return bytes;
}

// How the server answers one path.
enum class Serve { Whole, Slowly, Trickle, CutMidway, Stall, NotFound };

struct Route {
    std::string body;
    Serve how = Serve::Whole;
};

// The test thread drives engine, shell and host, while the server answers requests on threads of
// its own. The two sides meet in routes, so that map is touched only under the mutex.
class LevelHostTest : public test::ShellFixture {
protected:
    // Each test makes its own key pair: the secret half signs what is published, the public half
    // goes to the host through settings().
    SigningKeyPair keys = *generateSigningKeyPair();
    test::LocalHttpServer server;
    std::mutex mutex;
    std::map<std::string, Route> routes;
    std::unique_ptr<RecordingAudio> audio;
    std::unique_ptr<LevelHost> host;
    test::TempFolder assets;

    void SetUp() override {
        // One handler takes all paths and looks them up per request, so a test can change an
        // answer between a failed download and its retry by publishing again.
        server.http().Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            Route route;
            {
                // The route is copied out under the lock and answered after it is released;
                // otherwise a slow body would hold up route() on the test thread.
                std::lock_guard<std::mutex> lock(mutex);
                auto found = routes.find(req.path);
                // A path that was not published and one marked NotFound give the same 404.
                if (found == routes.end() || found->second.how == Serve::NotFound) {
                    res.status = 404;
                    return;
                }
                route = found->second;
            }
            // The content providers run after this handler has returned, so they capture the body
            // by value instead of pointing at a local.
            const std::string body = route.body;
            const size_t size = body.size();
            switch (route.how) {
            case Serve::Whole: res.set_content(body, "application/octet-stream"); break;
            case Serve::Slowly:
                res.set_content_provider(size, "application/octet-stream",
                                         [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                             server.pause(15);
                                             // Each call sends an eighth plus one byte, cut to
                                             // what is left. A body of 1000 bytes goes out as
                                             // seven pieces of 126 and one of 118, with 15 ms
                                             // before each, slow enough for the percentage to be
                                             // seen moving.
                                             size_t n = std::min<size_t>(body.size() / 8 + 1, body.size() - offset);
                                             sink.write(body.data() + offset, n);
                                             return true;
                                         });
                break;
            case Serve::Trickle:
                // A byte every 50 ms: never silent for long, never anywhere near done.
                res.set_content_provider(size, "application/octet-stream",
                                         [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                             // About 20 bytes a second stay far below the
                                             // low-speed limit of 1024, while the 50 ms gaps stay
                                             // under the 400 ms stall limit, so only the low-speed
                                             // rule can end this download early.
                                             server.pause(50);
                                             sink.write(body.data() + offset, 1);
                                             return true;
                                         });
                break;
            case Serve::CutMidway:
            case Serve::Stall:
                res.set_content_provider(size, "application/octet-stream",
                                         [this, body, how = route.how](size_t offset, size_t, httplib::DataSink& sink) {
                                             // The first call at offset 0 sends half; the second
                                             // finds the offset at the half and returns false,
                                             // which breaks off a body whose full size was already
                                             // announced.
                                             if (offset >= body.size() / 2) {
                                                 if (how == Serve::Stall) server.pause(10'000);
                                                 return false;
                                             }
                                             sink.write(body.data(), body.size() / 2);
                                             return true;
                                         });
                break;
            case Serve::NotFound: break;
            }
        });
        ASSERT_TRUE(server.start());
    }

    // The order matters: the shell was built on the host, and the audio clock reads the engine.
    // Shell and engine belong to the base class, so left to the destructors they would outlive
    // host and audio.
    void TearDown() override {
        shell.reset();
        host.reset();
        engine.reset();
        audio.reset();
    }

    // A second call for the same path replaces the earlier answer, which is how a retry comes to
    // meet a good package.
    void route(const std::string& path, std::string body, Serve how = Serve::Whole) {
        std::lock_guard<std::mutex> lock(mutex);
        routes[path] = {std::move(body), how};
    }
    // The level number is signed along with the bytes, so the same package signed for level 12
    // does not pass as level 11.
    std::string signature(int level, const std::string& bytes) {
        return *signPackage(keys.secretKeyHex, level, bytesOf(bytes)) + "\n";
    }
    // Level `level` served at "/<folder>/" as the shell asks for it ("//levelN.mkl").
    void publish(const std::string& folder, int level, const std::string& bytes, Serve how = Serve::Whole,
                 std::optional<std::string> sig = std::nullopt) {
        // The folder's closing slash and the one put before the file name give
        // "/levels//level11.mkl"; the route must match that path exactly.
        const std::string path = "/" + folder + "//" + levelPackageFileName(level);
        route(path, bytes, how);
        // Without a given signature the bytes are signed as they stand. A broken package therefore
        // passes the signature check and fails at the later step that its test is about.
        route(path + ".sig", sig ? *sig : signature(level, bytes));
    }

    LevelHostSettings settings(const std::string& serverBase) {
        LevelHostSettings s;
        s.assetDir = assets.path.string();
        s.publicKeyHex = keys.publicKeyHex;
        s.levelServer = serverBase;
        // The limits are short so that failures come quickly: 400 ms of silence counts as a stall,
        // well before the 10 s allowed for the whole download.
        s.limits.connectTimeoutMs = 2000;
        s.limits.stallTimeoutMs = 400;
        s.limits.totalTimeoutMs = 10'000;
        return s;
    }

    // A shell with the level host and a small in-level menu that covers nothing.
    void startShell(LevelHostSettings s, int32_t coins = 500) {
        // Earlier objects go in the same order as in TearDown, users before the things they use,
        // so the function can replace a running shell.
        shell.reset();
        host.reset();
        engine.reset();
        // The audio is needed to build the engine, yet its clock reads the engine. The lambda
        // looks the engine up at each call and gives 0 until there is one.
        audio = std::make_unique<RecordingAudio>([this] { return engine ? engine->timeMs() : 0.0; });
        Services svc = services();
        svc.audio = audio.get();
        engine = std::make_unique<Engine>(svc);
        host = std::make_unique<LevelHost>(std::move(s));
        shell = test::shellHosting(*host);
        toLevelPage();
        // The coins are set behind the shell's back, so the shown amount has to be refreshed by
        // hand.
        shell->kept.tcoin = coins;
        shell->UpdateCointxtfun();
    }

    void tapLevel(int level) {
        // A level's button can be tapped only on its own page, so the page whose range holds the
        // level is shown first.
        for (int page = 1; page <= LevelCatalogue::kPageCount; ++page) {
            auto [first, last] = LevelCatalogue::levelsOn(page);
            if (level >= first && level <= last) {
                showPage(page);
                break;
            }
        }
        tap(named("levelsel/" + LevelCatalogue::buttonName(level)));
    }
    // Failed, Hosted and Idle all count as settled, so a test still has to check which one it got.
    bool settled() { return host->state() != LevelHost::State::Downloading; }
    // A failed ASSERT here ends only this helper and not the calling test, so callers check the
    // host's state afterwards.
    void waitForDownload() { ASSERT_TRUE(test::pumpUntil(*engine, [this] { return settled(); })); }
    Clip& overlay(const std::string& child = {}) { return named(child.empty() ? "server_load" : "server_load/" + child); }
    int32_t price(int level) { return shell->catalogue.price(level); }
    // The hosted level is the first child of game1; an empty game1 gives nullptr, meaning that no
    // level is attached.
    Clip* hosted() {
        Clip& game1 = named("game1");
        return game1.numChildren() ? game1.children()[0].get() : nullptr;
    }

    void expectFailedState() {
        // The full picture of a failure: retry and back are both offered, input is free so that
        // they can be tapped, and nothing was attached.
        EXPECT_EQ(host->state(), LevelHost::State::Failed) << host->lastError();
        EXPECT_TRUE(overlay().visible);
        EXPECT_TRUE(overlay("refresh_btn").visible);
        EXPECT_TRUE(overlay("home_btn").visible);
        EXPECT_TRUE(overlay("error_mc").visible);
        EXPECT_EQ(overlay("title_txt").text(), downloadoverlay::kFailedCaption);
        EXPECT_FALSE(shell->inputLocked());
        EXPECT_EQ(hosted(), nullptr);
    }
};

}  // namespace

// --- the percentage shown ---

TEST(DownloadPercent, RoundsHalvesUpAndStaysWithinTheBar) {
    // 994 of 1000 is 99.4 % and shows 99, while 995 is 99.5 % and shows 100. A total of 0 must
    // give 0 without a division, and the last case would overflow 64 bits if loaded were simply
    // multiplied by 100.
    struct Case {
        uint64_t loaded, total;
        int percent;
    } cases[] = {
        {0, 0, 0}, {500, 0, 0},      // size unknown
        {0, 1000, 0}, {5, 1000, 1},  // 0.5 % rounds up
        {4, 1000, 0}, {994, 1000, 99}, {995, 1000, 100}, {1000, 1000, 100},
        {2000, 1000, 100},           // a server that sends more than it announced
        {UINT64_MAX / 2, UINT64_MAX, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(downloadPercent(c.loaded, c.total), c.percent) << c.loaded << "/" << c.total;
}

TEST(LevelLocations, ShippedLevelsFromTheAssetFolderServerLevelsWithTheDoubleSlash) {
    // Level 10 is the last one read from the asset folder and level 11 the first from the server,
    // so these two pin the border.
    EXPECT_EQ(levelPackageLocation(1, "/app/Asset", "http://h/levels/"), "/app/Asset/level1.mkl");
    EXPECT_EQ(levelPackageLocation(10, "/app/Asset", "http://h/levels/"), "/app/Asset/level10.mkl");
    EXPECT_EQ(levelPackageLocation(11, "/app/Asset", "http://h/levels/"), "http://h/levels//level11.mkl");
}

TEST(LevelLocations, PublicKeyIsReadTrimmedAndMissingKeyIsEmpty) {
    test::TempFolder root;
    EXPECT_EQ(readShippedPublicKey(root.path.string()), "");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read back.
    std::ofstream(root.path / "level-signing.pub") << "  abcd01\n";
    EXPECT_EQ(readShippedPublicKey(root.path.string()), "abcd01");
}

// --- the whole road ---

TEST_F(LevelHostTest, ServerLevelLoadsWithProgressAttachesAndCompletes) {
    // The slow route matters here: with the package sent in one piece, the test might not see
    // three different percentages.
    publish("levels", 11, oneTapPackage(), Serve::Slowly);
    startShell(settings(server.url("/levels/")));
    tapLevel(11);
    EXPECT_TRUE(shell->inputLocked());
    EXPECT_EQ(overlay("txt").text(), "0%");
    EXPECT_EQ(overlay("progress_bar").currentFrame(), 1);
    EXPECT_FALSE(overlay("refresh_btn").visible);
    EXPECT_EQ(shell->TmpStrurlload, server.url("/levels/") + "/level11.mkl");

    std::vector<std::string> shown;
    ASSERT_TRUE(test::pumpUntil(*engine, [&] {
        // The text is sampled only while the download runs, and only changes are kept, so shown
        // holds the successive percentages.
        if (host->state() == LevelHost::State::Downloading) {
            const std::string& t = overlay("txt").text();
            if (shown.empty() || shown.back() != t) shown.push_back(t);
        }
        return settled();
    }));
    ASSERT_EQ(host->state(), LevelHost::State::Hosted) << host->lastError();
    EXPECT_GE(shown.size(), 3u) << "the percentage moved while the package arrived";

    // Attached: charged once, saved, at its place in game1, on its title, menu closed and shown.
    EXPECT_EQ(shell->kept.tcoin, 500 - price(11));
    EXPECT_TRUE(shell->kept.unlock(11));
    Clip* root = hosted();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, shell->_Gamemc.get());
    EXPECT_DOUBLE_EQ(root->transform.x, 100.05);
    EXPECT_DOUBLE_EQ(root->transform.y, -2);
    EXPECT_EQ(root->currentLabel(), "start");
    EXPECT_FALSE(overlay().visible);
    EXPECT_TRUE(named("sett_menu").visible);
    EXPECT_EQ(named("sett_menu").currentFrame(), 1);
    EXPECT_FALSE(shell->inputLocked());
    LevelRoot* level = LevelRoot::of(*root);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->maintmpbgSndObj, shell->tmpbgSndObj);
    EXPECT_EQ(level->maintmpbgSndObj1, shell->tmpbgSndObj1);
    // Without this check, the two comparisons above would also pass if shell and level both held
    // null.
    EXPECT_NE(level->maintmpbgSndObj, nullptr);
    // The level's art is there only while it is hosted; after the celebration the same name must
    // be gone.
    EXPECT_TRUE(engine->art().has("level11/title"));
    EXPECT_EQ(named("levelsel/Level11/coin_mc/txt").text(), "Play");

    // Play: the frame-2 hook copies the flag and starts the music.
    tap(*root->child("play_btn"));
    EXPECT_EQ(root->currentLabel(), "game");
    EXPECT_TRUE(shell->Levelenterplaybtn);
    EXPECT_EQ(audio->playingNow(), std::vector<std::string>{"bgsound"});

    // One tap on the lever plays the exit; at its end the celebration runs.
    Clip* lever = root->find("Gamemc/lever");
    ASSERT_NE(lever, nullptr);
    tap(*lever);
    // The exit animation gets at most 90 frames, so a level that does not finish fails the test
    // instead of hanging it.
    for (int i = 0; i < 90 && root->currentLabel() != "gover"; ++i) frames(1);
    EXPECT_EQ(root->currentLabel(), "gover");
    EXPECT_TRUE(shell->inputLocked());
    Clip& anim = named("confg_anim");
    EXPECT_TRUE(anim.visible);
    const int32_t before = shell->kept.tcoin;
    while (anim.currentFrame() < 6) frames(1);
    // The reward is tied to frame 7 of the celebration: nothing is paid up to frame 6, and one
    // frame later the 25 coins are there.
    EXPECT_EQ(shell->kept.tcoin, before);
    frames(1);
    EXPECT_EQ(anim.currentFrame(), 7);
    EXPECT_EQ(shell->kept.tcoin, before + 25);
    // From frame 7 another 65 frames lead to frame 72, where the celebration stops, the level is
    // detached, its art is dropped and input is released.
    frames(72 - 7);
    EXPECT_EQ(anim.currentFrame(), 72);
    EXPECT_FALSE(anim.visible);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(hosted(), nullptr);
    EXPECT_EQ(shell->_Gamemc, nullptr);
    EXPECT_FALSE(named("sett_menu").visible);
    EXPECT_FALSE(shell->inputLocked());
    EXPECT_TRUE(audio->playingNow().empty());
    EXPECT_FALSE(engine->art().has("level11/title"));
    EXPECT_EQ(shell->kept.tcoin, 500 - price(11) + 25);
    EXPECT_EQ(host->charges(), 1);
}

TEST_F(LevelHostTest, ShippedLevelLoadsFromTheAssetFolderWithOrWithoutASignature) {
    // No signature file exists yet; a shipped level is accepted without one.
    std::ofstream(assets.path / "level1.mkl", std::ios::binary) << oneTapPackage();
    startShell(settings(server.url("/levels/")));
    tapLevel(1);
    waitForDownload();
    EXPECT_EQ(host->state(), LevelHost::State::Hosted) << host->lastError();
    EXPECT_EQ(shell->kept.tcoin, 500);  // level 1 is free
    // The level has to be removed first, because a tap on the list starts nothing while a level is
    // hosted.
    shell->removeSwfHomebtn();

    // A signature beside it is checked; one for another level fails like a download.
    std::ofstream(assets.path / "level1.mkl.sig") << signature(2, oneTapPackage());
    tapLevel(1);
    waitForDownload();
    EXPECT_EQ(host->state(), LevelHost::State::Failed);
    std::ofstream(assets.path / "level1.mkl.sig") << signature(1, oneTapPackage());
    // Retry reads the signature file again, so the corrected one is enough to open the unchanged
    // package.
    tap(overlay("refresh_btn"));
    waitForDownload();
    EXPECT_EQ(host->state(), LevelHost::State::Hosted) << host->lastError();
}

// --- every failure ends in retry and back, charged once; retry then succeeds ---

struct FailureCase {
    const char* name;
    const char* because;  // part of the reason the host records
    std::function<void(LevelHostTest&)> serveBadly;  // sets up /levels/ for level 11
    // When set, serveBadly stays empty and is not called; the shell is pointed at a local port
    // where nobody listens.
    bool refusedConnection = false;
};

// The table's lambdas stand outside the class and could not reach the protected helpers; the using
// declarations make those three public here.
class LevelHostFailureTest : public LevelHostTest, public ::testing::WithParamInterface<FailureCase> {
public:
    // Needed by the table below.
    using LevelHostTest::publish;
    using LevelHostTest::route;
    using LevelHostTest::signature;
};

TEST_P(LevelHostFailureTest, EndsInRetryAndBackAndRetrySucceedsWithoutASecondCharge) {
    const FailureCase& c = GetParam();
    const std::string good = server.url("/levels/");
    std::string base = good;
    if (c.refusedConnection) base = "http://127.0.0.1:" + std::to_string(test::unusedLocalPort()) + "/levels/";
    else c.serveBadly(*this);
    startShell(settings(base));
    tapLevel(11);
    waitForDownload();
    expectFailedState();
    EXPECT_NE(host->lastError().find(c.because), std::string::npos) << host->lastError();
    // The price is taken at the tap, before the download starts, so it is gone and the level is
    // open even though the package failed.
    const int32_t charged = 500 - price(11);
    EXPECT_EQ(shell->kept.tcoin, charged);
    EXPECT_TRUE(shell->kept.unlock(11));
    EXPECT_FALSE(shell->shareobjmain->unsaved()) << "charge and opening were written before the download";

    // Coins that arrive meanwhile (a rewarded advert) are not taken back by the retry.
    shell->earncoin_Fun(25);
    // This replaces the bad answer on the test server. The refused-connection case does not profit
    // from it, as its shell still asks the closed port.
    publish("levels", 11, oneTapPackage());
    tap(overlay("refresh_btn"));
    EXPECT_TRUE(shell->inputLocked());
    EXPECT_EQ(overlay("title_txt").text(), downloadoverlay::kOpeningCaption);
    EXPECT_EQ(overlay("txt").text(), "0%");
    EXPECT_EQ(overlay("progress_bar").currentFrame(), 1);
    EXPECT_FALSE(overlay("refresh_btn").visible);
    EXPECT_FALSE(overlay("home_btn").visible);
    waitForDownload();
    if (c.refusedConnection)
        expectFailedState();  // nobody listens there still: the same failure, no charge
    else
        EXPECT_EQ(host->state(), LevelHost::State::Hosted) << host->lastError();
    // The retry must neither charge again nor write back an old balance, so the 25 coins earned in
    // between remain.
    EXPECT_EQ(shell->kept.tcoin, charged + 25);
    EXPECT_EQ(host->charges(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, LevelHostFailureTest,
    ::testing::Values(
        FailureCase{"NotFound", "HTTP 404", [](LevelHostTest& t) {
                        // The table's functions take the base type; the cast holds because they
                        // are called only from LevelHostFailureTest with its own object.
                        auto& f = static_cast<LevelHostFailureTest&>(t);
                        f.publish("levels", 11, oneTapPackage());
                        f.route("/levels//level11.mkl", "", Serve::NotFound);  // the signature is there
                    }},
        FailureCase{"RefusedConnection", "connect", {}, true},
        FailureCase{"CutMidway", "download failed", [](LevelHostTest& t) {
                        static_cast<LevelHostFailureTest&>(t).publish("levels", 11, oneTapPackage(), Serve::CutMidway);
                    }},
        FailureCase{"Stalled", "nothing received", [](LevelHostTest& t) {
                        static_cast<LevelHostFailureTest&>(t).publish("levels", 11, oneTapPackage(), Serve::Stall);
                    }},
        FailureCase{"Tampered", "does not match", [](LevelHostTest& t) {
                        auto& f = static_cast<LevelHostFailureTest&>(t);
                        std::string bytes = oneTapPackage();
                        // The signature is made before the bit is flipped, so it belongs to the
                        // good bytes and not to those served. The length is unchanged.
                        std::string sig = f.signature(11, bytes);
                        bytes[bytes.size() / 2] ^= 0x20;
                        f.publish("levels", 11, bytes, Serve::Whole, sig);
                    }},
        FailureCase{"SignedForAnotherLevel", "does not match", [](LevelHostTest& t) {
                        auto& f = static_cast<LevelHostFailureTest&>(t);
                        f.publish("levels", 11, oneTapPackage(), Serve::Whole, f.signature(12, oneTapPackage()));
                    }},
        FailureCase{"NotAPackage", "not a JSON document", [](LevelHostTest& t) {
                        // The broken text carries a valid signature for level 11, so the refusal
                        // comes from reading the package.
                        static_cast<LevelHostFailureTest&>(t).publish("levels", 11, "{\"format\": 7");
                    }},
        FailureCase{"RoomThatDoesNotValidate", "level11.mkl: view 1", [](LevelHostTest& t) {
                        LevelPackage p;
                        // This package is signed and readable, but its room is not valid. The
                        // expected text shows that the reason names both the package and the
                        // faulty view.
                        p.room = {{"hubs", 1}, {"views", nlohmann::json::array({{{"label", "img9"}}})}};
                        static_cast<LevelHostFailureTest&>(t).publish("levels", 11, serializeLevelPackage(p));
                    }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(LevelHostTest, ATricklingServerEndsInRetryAndBackWithinTheLowSpeedWindow) {
    publish("levels", 11, oneTapPackage(), Serve::Trickle);
    LevelHostSettings s = settings(server.url("/levels/"));
    // The shipped window is 20 s; the rule is the same at 2.
    s.limits.lowSpeedWindowSec = 2;
    startShell(s);
    const auto started = std::chrono::steady_clock::now();
    tapLevel(11);
    waitForDownload();
    const double tookSec = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    expectFailedState();
    EXPECT_NE(host->lastError().find("slower than 1024 bytes/s for 2 s"), std::string::npos) << host->lastError();
    // The 2 s window gets 2.5 s of slack. Ending within 4.5 s also rules out the 10 s total limit
    // as the cause.
    EXPECT_LT(tookSec, 2 + 2.5);
}

TEST_F(LevelHostTest, MissingPublicKeyFailsServerLevelsQuietly) {
    publish("levels", 11, oneTapPackage());
    LevelHostSettings s = settings(server.url("/levels/"));
    // Package and signature on the server are good; with no key to check them against, the level
    // must still end in the usual failed state.
    s.publicKeyHex.clear();
    startShell(s);
    tapLevel(11);
    waitForDownload();
    expectFailedState();
}

TEST_F(LevelHostTest, BackClosesTheOverlayAndTheNextTapIsFree) {
    // Nothing is published yet, so the first download ends in a 404.
    startShell(settings(server.url("/levels/")));
    tapLevel(11);
    waitForDownload();
    expectFailedState();
    const int32_t charged = 500 - price(11);
    tap(overlay("home_btn"));
    EXPECT_FALSE(overlay().visible);
    EXPECT_FALSE(shell->inputLocked());
    EXPECT_EQ(host->state(), LevelHost::State::Idle);
    EXPECT_EQ(named("levelsel/Level11/coin_mc/txt").text(), "Play");

    publish("levels", 11, oneTapPackage());
    // The level was paid for at the first tap and stays open, so this one starts a fresh download
    // with the overlay reset and takes no coins.
    tapLevel(11);
    EXPECT_EQ(overlay("txt").text(), "0%");
    EXPECT_FALSE(overlay("refresh_btn").visible);
    waitForDownload();
    EXPECT_EQ(host->state(), LevelHost::State::Hosted) << host->lastError();
    EXPECT_EQ(shell->kept.tcoin, charged);
}

TEST_F(LevelHostTest, TapsStartNothingWhileADownloadRunsOrALevelIsHosted) {
    publish("levels", 11, oneTapPackage(), Serve::Slowly);
    // Level 12 could be loaded at once, so only the running download, and later the hosted level,
    // can keep it from starting.
    publish("levels", 12, oneTapPackage());
    startShell(settings(server.url("/levels/")));
    tapLevel(11);
    // The Back key unlocks input during a download; the list takes taps again.
    shell->enabletrue();
    tapLevel(12);
    EXPECT_EQ(host->charges(), 1);
    EXPECT_FALSE(shell->kept.unlock(12));
    EXPECT_EQ(shell->TmpStrurlload, server.url("/levels/") + "/level11.mkl");
    waitForDownload();
    ASSERT_EQ(host->state(), LevelHost::State::Hosted) << host->lastError();
    EXPECT_EQ(shell->CrtLevelNum, 11);

    // A hosted level: a tap that reaches the list leaves it hosted and input free.
    named("game1").visible = false;  // let the tap through to the list
    named("sett_menu").visible = false;
    tapLevel(12);
    EXPECT_EQ(host->charges(), 1);
    EXPECT_EQ(host->state(), LevelHost::State::Hosted);
    EXPECT_FALSE(shell->inputLocked());
}

TEST_F(LevelHostTest, AHostedLevelCoversTheListSoItsArrowsTakeNoTaps) {
    publish("levels", 11, oneTapPackage());
    startShell(settings(server.url("/levels/")));
    tapLevel(11);
    waitForDownload();
    ASSERT_EQ(host->state(), LevelHost::State::Hosted);
    // The arrow's centre is tested in stage coordinates. The hit must be the level's root itself,
    // which shows that it lies above the list and catches the tap.
    Rect arrow = named("next_btn").stageBounds();
    Point p{arrow.x + arrow.w / 2, arrow.y + arrow.h / 2};
    Clip* hit = engine->stage().hitTest(p);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, hosted());
}

TEST_F(LevelHostTest, RemovalFromTheTitleStopsSoundsAndClosesTheMenu) {
    publish("levels", 11, oneTapPackage());
    startShell(settings(server.url("/levels/")));
    tapLevel(11);
    waitForDownload();
    ASSERT_EQ(host->state(), LevelHost::State::Hosted);
    // The music starts with the level's play button, so leaving from the title goes through
    // removal without a prior Play.
    EXPECT_TRUE(audio->playingNow().empty()) << "no music on the title";
    shell->removeSwfHomebtn();
    EXPECT_EQ(hosted(), nullptr);
    EXPECT_FALSE(named("sett_menu").visible);
    EXPECT_FALSE(shell->Levelenterplaybtn);
    EXPECT_EQ(host->state(), LevelHost::State::Idle);
}

TEST_F(LevelHostTest, CommandLineServerSurvivesEveryEntryOfTheList) {
    publish("levels", 11, oneTapPackage());
    startShell(settings(server.url("/levels")));  // no final slash: one is added
    // Going to the home page and back through the play button enters the list anew, which must not
    // replace the server given in the settings.
    shell->clip().stopAt(ShellRoot::kHomePage);
    tap(named("play_btn"));
    ASSERT_EQ(shell->screen(), ShellRoot::kLevelPage);
    tapLevel(11);
    EXPECT_EQ(shell->TmpStrurlload, server.url("/levels/") + "/level11.mkl");
    waitForDownload();
    EXPECT_EQ(host->state(), LevelHost::State::Hosted) << host->lastError();
}

}  // namespace mk

/*
 * Runs package fetches through a real engine loop, from an HTTP server started by the test or from
 * files on disk, and checks that they end in the right result, or in silence when cancelled. The
 * fixture makes a key pair and one serialised package; a test publishes those bytes and a ".sig"
 * beside them, starts a fetch and pumps the engine until a record has noted the end. Results come
 * only through the pumped loop, so a test that stops pumping sees nothing more. A signature binds
 * the bytes to both a key and a level number, and the rejection cases break one of these at a
 * time.
 */
#include "platform/package/VerifiedPackageFetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "platform/display/Engine.h"
#include "platform/package/PackageSignature.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LoopPump.h"

namespace mk {
namespace {

// A view, not a copy: the string must outlive the span, so it is made only as an argument of a
// signing call.
std::span<const uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Notes what a fetch reports. The callbacks hold this record's address, so it must stay where it
// is for as long as the fetch may call them.
struct FetchRecord {
    std::vector<std::pair<uint64_t, uint64_t>> progress;
    // Counted, not flagged, so that a second ending of the same fetch shows up.
    int completions = 0, errors = 0;
    std::string error;
    std::optional<LevelPackage> package;

    bool ended() const { return completions + errors > 0; }
    FetchCallbacks callbacks() {
        return {
            [this](uint64_t loaded, uint64_t total) { progress.emplace_back(loaded, total); },
            [this](LevelPackage p) { ++completions, package = std::move(p); },
            [this](const std::string& m) { ++errors, error = m; },
        };
    }
};

// A level server holding files by path; each path can be made to fail its next requests.
class FetchTest : public ::testing::Test {
public:
    // The package is kept as serialised bytes, because the signature is made over exactly the
    // bytes that are served.
    void SetUp() override {
        keys = *generateSigningKeyPair();
        LevelPackage p;
        p.room = {{"views", nlohmann::json::array({"side1"})}};
        p.art = {{"door", "<svg viewBox=\"0 0 10 10\"/>"}};
        package = serializeLevelPackage(p);

        // One route takes all GET paths and looks them up in the map. A path that was not served
        // answers 404, which is how a test leaves a signature out.
        server.http().Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            // Only requests for the failing path use up a failure; one for the signature leaves
            // the count alone.
            if (failuresLeft > 0 && req.path == failingPath) {
                --failuresLeft;
                res.status = 503;
                return;
            }
            auto found = files.find(req.path);
            if (found == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "application/octet-stream");
        });
        ASSERT_TRUE(server.start());
    }

    void serve(const std::string& path, const std::string& bytes) {
        std::lock_guard<std::mutex> lock(mutex);
        files[path] = bytes;
    }
    // One path fails at a time: a second call replaces both the path and the count of the first.
    void failNext(const std::string& path, int times) {
        std::lock_guard<std::mutex> lock(mutex);
        failingPath = path;
        failuresLeft = times;
    }
    // The level number is signed along with the bytes. The line break at the end makes it look
    // like a text file, and the fetch has to accept it.
    std::string signatureFor(int level, const std::string& bytes) const {
        return *signPackage(keys.secretKeyHex, level, bytesOf(bytes)) + "\n";
    }
    // Level 11 as the shell asks for it: base address ending in "/" plus "/level11.mkl".
    std::string levelUrl() const { return server.url("/levels/") + "/level11.mkl"; }

    // Runs one fetch to its end and returns what it reported.
    FetchRecord fetch(FetchRequest request) {
        VerifiedPackageFetch fetcher(engine);
        FetchRecord record;
        fetcher.start(std::move(request), record.callbacks());
        EXPECT_TRUE(mk::test::pumpUntil(engine, [&] { return record.ended(); }));
        // Pumps on after the end, so that a late second callback would still be counted before the
        // record is returned.
        mk::test::pumpFor(engine, 50);
        EXPECT_FALSE(fetcher.busy());
        return record;
    }
    // Asks for level 11 with a signature required, so a test that expects success must sign for
    // 11.
    FetchRequest levelRequest(RoomValidator validator = {}) const {
        return {11, levelUrl(), keys.publicKeyHex, SignaturePolicy::Required, std::move(validator)};
    }

    Engine engine{Services{}};
    mk::test::LocalHttpServer server;
    SigningKeyPair keys;
    std::string package;
    // Guards the files and the failure settings below, which the server's handler reads while the
    // test may be changing them.
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::string failingPath;
    int failuresLeft = 0;
};

TEST_F(FetchTest, SignedPackageArrivesParsedWithProgress) {
    // The double slash is what levelUrl() yields: "/levels/" followed by "/level11.mkl". Served
    // under a single slash, the file would not be found.
    serve("/levels//level11.mkl", package);
    serve("/levels//level11.mkl.sig", signatureFor(11, package));
    FetchRecord r = fetch(levelRequest());
    // Stops the test before the package is dereferenced if none arrived.
    ASSERT_EQ(r.completions, 1) << r.error;
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.package->art.at("door"), "<svg viewBox=\"0 0 10 10\"/>");
    ASSERT_FALSE(r.progress.empty());
    // The last report must equal the package's own size, so the signature's bytes are not part of
    // the progress.
    EXPECT_EQ(r.progress.back().first, package.size());
    EXPECT_EQ(r.progress.back().second, package.size());
}

// One way to serve a level that must be refused. The rows are listed before any fixture exists, so
// they hold functions, which run after SetUp has made the keys and the package.
struct BadServe {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<std::string(const std::string& package)> served;              // package bytes served
    // It is handed the good package, not the bytes that were served; a row that wants its altered
    // bytes signed must name them itself.
    std::function<std::optional<std::string>(FetchTest&, const std::string&)> sig;  // .sig served; nullopt: 404
    // Also selects a check: if it contains "signature", the test demands that the validator never
    // ran.
    const char* errorMentions;
};

class FetchRejects : public FetchTest, public ::testing::WithParamInterface<BadServe> {};

TEST_P(FetchRejects, WithOneErrorAndWithoutParsingUnprovenBytes) {
    const BadServe& c = GetParam();
    serve("/levels//level11.mkl", c.served(package));
    // Without a value nothing is stored under the ".sig" path, and the server answers 404.
    if (auto sig = c.sig(*this, package)) serve("/levels//level11.mkl.sig", *sig);
    // The validator runs off the loop thread, so the count is read only after fetch() has
    // returned.
    int parsedRooms = 0;
    FetchRecord r = fetch(levelRequest([&](const nlohmann::json&) -> std::optional<std::string> {
        ++parsedRooms;
        return std::nullopt;
    }));
    EXPECT_EQ(r.completions, 0);
    EXPECT_EQ(r.errors, 1);
    EXPECT_NE(r.error.find(c.errorMentions), std::string::npos) << r.error;
    // A bad signature must end the fetch before the room is looked at. Rows that are signed
    // correctly fail later and are left out of this check.
    if (std::string(c.errorMentions).find("signature") != std::string::npos) {
        EXPECT_EQ(parsedRooms, 0);
    }
}

// For rows where the package is good and only the signature is wrong.
std::string same(const std::string& p) { return p; }

INSTANTIATE_TEST_SUITE_P(
    Cases, FetchRejects,
    ::testing::Values(
        BadServe{"Tampered",
                 [](const std::string& p) {
                     // The swap keeps the length and leaves valid JSON, so only the signature
                     // check can notice it.
                     std::string t = p;
                     t.replace(t.find("side1"), 5, "side2");
                     return t;
                 },
                 [](FetchTest& f, const std::string& p) { return f.signatureFor(11, p); }, "signature: does not match"},
        BadServe{"Truncated", [](const std::string& p) { return p.substr(0, p.size() / 2); },
                 [](FetchTest& f, const std::string& p) { return f.signatureFor(11, p); }, "signature: does not match"},
        BadServe{"SignedForAnotherLevel", same,
                 [](FetchTest& f, const std::string& p) { return f.signatureFor(12, p); }, "signature: does not match"},
        BadServe{"SignedByAnotherKey", same,
                 [](FetchTest&, const std::string& p) {
                     // Level and bytes are right here; only the key is from a fresh pair.
                     return *signPackage(generateSigningKeyPair()->secretKeyHex, 11, bytesOf(p));
                 },
                 "signature: does not match"},
        BadServe{"SignatureMissing", same, [](FetchTest&, const std::string&) { return std::nullopt; },
                 "signature: download failed: the server answered HTTP 404"},
        BadServe{"SignatureGarbage", same,
                 [](FetchTest&, const std::string&) { return std::optional<std::string>("<html>hello</html>"); },
                 "signature: the signature file"},
        BadServe{"SignedButMalformed", [](const std::string&) { return std::string("{\"format\":\"murkhold-level\""); },
                 [](FetchTest& f, const std::string&) { return f.signatureFor(11, "{\"format\":\"murkhold-level\""); },
                 "package: not a JSON document"},
        BadServe{"SignedButWrongVersion",
                 [](const std::string&) { return std::string(R"({"format":"murkhold-level","version":9,"room":{},"art":{}})"); },
                 [](FetchTest& f, const std::string&) {
                     // Signs the faulty document itself, so the signature check passes and the
                     // version check is reached.
                     return f.signatureFor(11, R"({"format":"murkhold-level","version":9,"room":{},"art":{}})");
                 },
                 "\"version\" is 9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The signature matches and the document parses, so the refusal comes from the validator alone;
// its message is passed on behind "room: ".
TEST_F(FetchTest, RoomRejectedByTheValidatorIsAFailedDownload) {
    serve("/levels//level11.mkl", package);
    serve("/levels//level11.mkl.sig", signatureFor(11, package));
    FetchRecord r = fetch(levelRequest([](const nlohmann::json&) { return std::optional<std::string>("no exit clip"); }));
    EXPECT_EQ(r.completions, 0);
    EXPECT_EQ(r.error, "room: no exit clip");
}

// The package and its signature match, which leaves the key in the request as the only reason to
// fail.
TEST_F(FetchTest, NoValidPublicKeyMeansNoServerLevel) {
    serve("/levels//level11.mkl", package);
    serve("/levels//level11.mkl.sig", signatureFor(11, package));
    FetchRequest request = levelRequest();
    request.publicKeyHex = "";
    FetchRecord r = fetch(request);
    EXPECT_EQ(r.errors, 1);
    EXPECT_NE(r.error.find("public key"), std::string::npos) << r.error;
}

TEST_F(FetchTest, RetryAfterAFailedDownloadSucceeds) {
    serve("/levels//level11.mkl", package);
    serve("/levels//level11.mkl.sig", signatureFor(11, package));
    // The single failure is spent on the first fetch's package request, so the retry meets a
    // working server.
    failNext("/levels//level11.mkl", 1);

    VerifiedPackageFetch fetcher(engine);
    FetchRecord first, retry;
    fetcher.start(levelRequest(), first.callbacks());
    ASSERT_TRUE(mk::test::pumpUntil(engine, [&] { return first.ended(); }));
    EXPECT_EQ(first.errors, 1);
    EXPECT_NE(first.error.find("HTTP 503"), std::string::npos) << first.error;

    // The same fetcher is started again without a cancel. The retry has its own record, so a stray
    // callback from the first fetch would land in the first record.
    fetcher.start(levelRequest(), retry.callbacks());
    ASSERT_TRUE(mk::test::pumpUntil(engine, [&] { return retry.ended(); }));
    EXPECT_EQ(retry.completions, 1) << retry.error;
    mk::test::pumpFor(engine, 50);
    // Checked after the extra pumping: the first fetch must still have ended exactly once.
    EXPECT_EQ(first.completions + first.errors, 1);
}

TEST_F(FetchTest, CancelledFetchStaysSilent) {
    serve("/levels//level11.mkl", package);
    serve("/levels//level11.mkl.sig", signatureFor(11, package));
    VerifiedPackageFetch fetcher(engine);
    FetchRecord record;
    fetcher.start(levelRequest(), record.callbacks());
    // One tick lets the fetch get under way, so that the cancel meets a running one.
    engine.tick(Engine::kFrameMs);
    fetcher.cancel();
    // Keeps the loop going long enough for a local download to have arrived, had it not been
    // cancelled.
    mk::test::pumpFor(engine, 300);
    EXPECT_FALSE(record.ended());
    EXPECT_TRUE(record.progress.empty());
}

// Packages that ship with the app: a signature is optional, but checked when present.
class ShippedPackageTest : public FetchTest {
protected:
    void SetUp() override {
        FetchTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() / ("mk_fetch_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        file = (dir / "level3.mkl").string();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a fetch reads it.
        std::ofstream(file, std::ios::binary) << package;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The location is a plain file path, and the signature is looked for at the same path plus
    // ".sig". Signatures must be made for level 3.
    FetchRequest shippedRequest() const { return {3, file, keys.publicKeyHex, SignaturePolicy::IfPresent, {}}; }

    std::filesystem::path dir;
    std::string file;
};

// No ".sig" is written. The same lack is an error for the server level, whose policy is Required.
TEST_F(ShippedPackageTest, WithoutSignatureIsAccepted) {
    FetchRecord r = fetch(shippedRequest());
    EXPECT_EQ(r.completions, 1) << r.error;
}

TEST_F(ShippedPackageTest, WithAMatchingSignatureIsAccepted) {
    std::ofstream(file + ".sig") << signatureFor(3, package);
    FetchRecord r = fetch(shippedRequest());
    EXPECT_EQ(r.completions, 1) << r.error;
}

TEST_F(ShippedPackageTest, WithAWrongSignatureIsRejected) {
    // Signed for level 4 but asked for as level 3: the policy excuses a missing signature, not a
    // wrong one.
    std::ofstream(file + ".sig") << signatureFor(4, package);
    FetchRecord r = fetch(shippedRequest());
    EXPECT_EQ(r.errors, 1);
    EXPECT_NE(r.error.find("signature"), std::string::npos) << r.error;
}

TEST_F(ShippedPackageTest, MissingFileIsAFailedLoad) {
    FetchRequest request = shippedRequest();
    // This file is never written; the folder holds only level3.mkl.
    request.packageLocation = (dir / "level9.mkl").string();
    FetchRecord r = fetch(request);
    EXPECT_EQ(r.errors, 1);
    EXPECT_NE(r.error.find("no such file"), std::string::npos) << r.error;
}

// The check and the parse hold the loop longer than a frame for a large package: they run on
// a thread of their own, and until their result is back the fetch keeps the engine's pollers
// busy, so a script's settle waits for it as it waits for a download.
TEST_F(FetchTest, ThePackageIsCheckedOffTheLoopAndStaysPendingUntilHandedBack) {
    serve("/levels//level11.mkl", package);
    serve("/levels//level11.mkl.sig", signatureFor(11, package));
    // Set by the loop thread and polled by the checking thread, hence atomic.
    std::atomic<bool> release{false};
    std::thread::id checkedOn;
    // The validator serves as a gate: while it waits for the release, the fetch has its bytes but
    // cannot finish.
    auto holdTheCheck = [&](const nlohmann::json&) -> std::optional<std::string> {
        checkedOn = std::this_thread::get_id();
        // Bounded, so that a check made on the loop thread fails the test instead of hanging it.
        for (int ms = 0; !release && ms < 2000; ++ms) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::nullopt;
    };
    for (bool cancelled : {false, true}) {
        // Must be reset, or the second round's check would pass straight through the gate.
        release = false;
        VerifiedPackageFetch fetcher(engine);
        FetchRecord record;
        fetcher.start(levelRequest(holdTheCheck), record.callbacks());
        // The bytes are in once the last progress is reported; the check is then under way.
        ASSERT_TRUE(mk::test::pumpUntil(engine, [&] {
            return !record.progress.empty() && record.progress.back().first == package.size();
        }));
        // Time for a result to come back if the gate did not hold it; the three checks below need
        // the fetch to be still pending.
        mk::test::pumpFor(engine, 30);
        EXPECT_FALSE(record.ended());
        EXPECT_TRUE(engine.hasPollers());
        EXPECT_TRUE(fetcher.busy());
        // The cancel comes before the release, so it meets a check that is still running, whose
        // result must then be dropped without a callback.
        if (cancelled) fetcher.cancel();
        release = true;
        mk::test::pumpUntil(engine, [&] { return !engine.hasPollers(); });
        // The test thread pumps the engine, so its id is that of the loop thread.
        EXPECT_NE(checkedOn, std::this_thread::get_id());
        EXPECT_EQ(record.completions, cancelled ? 0 : 1) << (cancelled ? "cancelled" : "as asked");
        EXPECT_EQ(record.errors, 0);
    }
}

}  // namespace
}  // namespace mk

/*
 * Loads packages from an HTTP server on this machine and from disk, and checks which events each
 * load reports and how often. The fixture registers a route for each kind of reply, good or
 * failing, and then starts the server. A load passes its events to a LoadRecord through callbacks.
 * They arrive while the test drives the engine's loop, so a test must pump or tick before it looks
 * at the record. Most tests go through run(), while those about cancelling, dropping or reusing a
 * loader hold one themselves.
 */
#include "platform/package/PackageLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/display/Engine.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LoopPump.h"

namespace mk {
namespace {

// What one load reported, in order.
struct LoadRecord {
    // Pairs of bytes loaded and bytes expected; the second is 0 when the server announced no size.
    std::vector<std::pair<uint64_t, uint64_t>> progress;
    int completions = 0;
    int errors = 0;
    std::string error;
    std::vector<uint8_t> bytes;

    bool ended() const { return completions + errors > 0; }
    // The lambdas hold `this`, so the record must stay where it is for as long as a loader may
    // still call them.
    LoadCallbacks callbacks() {
        return {
            [this](uint64_t loaded, uint64_t total) { progress.emplace_back(loaded, total); },
            [this](std::vector<uint8_t> b) { ++completions, bytes = std::move(b); },
            [this](const std::string& m) { ++errors, error = m; },
        };
    }
};

// Letters repeat every 26 bytes, so a lost slice shows: 8192 % 26 is 2, and leaving out one 8 KB
// slice would shift all later letters by two.
std::string patternBody(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
}

// Serves `body` in slices with pauses, so the client sees it arrive over several polls.
void serveSlowly(httplib::Response& res, const mk::test::LocalHttpServer& server, std::string body,
                 size_t slice, int pauseMs) {
    // Taken before the call below, whose arguments may be evaluated in any order: the lambda's
    // capture moves `body` away.
    const size_t size = body.size();
    // The provider runs after the route's handler has returned, again and again with a growing
    // offset until `size` bytes are out. That is why the lambda owns the body instead of referring
    // to it.
    res.set_content_provider(size, "application/octet-stream",
                             [&server, body = std::move(body), slice, pauseMs](size_t offset, size_t, httplib::DataSink& sink) {
                                 server.pause(pauseMs);
                                 // The last slice may be shorter: 1 << 20 bytes in slices of 400
                                 // end with one of 176.
                                 size_t n = std::min(slice, body.size() - offset);
                                 sink.write(body.data() + offset, n);
                                 return true;
                             });
}

class PackageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& http = server.http();
        // The double slash is what a base ending in "/" plus a name starting with "/" gives, so
        // the request must arrive with both. Eight slices with 20 ms before each spread the body
        // over about 160 ms.
        http.Get("/levels//level11.mkl", [this](const httplib::Request&, httplib::Response& res) {
            serveSlowly(res, server, patternBody(64 * 1024), 8 * 1024, 20);
        });
        http.Get("/small", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("payload", "application/octet-stream");
        });
        http.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // A chunked reply carries no length. The offset counts what was sent so far: parts go
            // out at 0, 1000 and 2000, and at 3000 done() writes the final chunk that marks the
            // body as whole.
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset < 3000) {
                    std::string part(1000, 'x');
                    sink.write(part.data(), part.size());
                } else {
                    sink.done();
                }
                return true;
            });
        });
        http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        http.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        // A success status, yet not the 200 that stands for a package, so the load must end in an
        // error.
        http.Get("/empty-ok", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        http.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises 10000 bytes, sends 3000, then drops the connection.
            res.set_content_provider(10000, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
                // Returning false makes the server give up the reply, here after the parts at
                // offsets 0, 1000 and 2000.
                if (offset >= 3000) return false;
                std::string part(1000, 'c');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        http.Get("/cut-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 2000) return false;  // no final chunk: the body is incomplete
                std::string part(1000, 'k');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        http.Get("/stall-midway", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(10000, "application/octet-stream", [this](size_t offset, size_t, httplib::DataSink& sink) {
                // After the first 1000 bytes the server goes quiet for 10 s, far beyond the 400 ms
                // stall limit, so the client has to be the one that ends it.
                if (offset >= 1000) {
                    server.pause(10'000);
                    return false;
                }
                std::string part(1000, 's');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        http.Get("/stall-headers", [this](const httplib::Request&, httplib::Response& res) {
            // Waiting in the handler itself holds back even the status line, since the reply is
            // written only once the handler returns.
            server.pause(10'000);
            res.set_content("late", "text/plain");
        });
        // The length of 5000 is announced in the headers, so a limit of 4096 is already known to
        // be broken before the body is read.
        http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'b'), "application/octet-stream");
        });
        http.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                // Without an announced length the excess shows only by counting: the fifth part
                // takes the total from 4000 to 5000, past 4096.
                if (offset >= 5000) {
                    sink.done();
                    return true;
                }
                std::string part(1000, 'b');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        // One byte every 50 ms: each byte is news, but 20 bytes a second never make a package.
        http.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            // A byte every 50 ms keeps the 400 ms stall limit from being reached, which leaves the
            // low speed rule to end the load.
            serveSlowly(res, server, patternBody(100'000), 1, 50);
        });
        // 4 KB a second, above the minimum rate, of a package too large to arrive in time.
        http.Get("/steady-but-long", [this](const httplib::Request&, httplib::Response& res) {
            // The size equals the maxBytes of testLimits(), so it is not refused as too large, and
            // at this rate it would need over four minutes.
            serveSlowly(res, server, patternBody(1 << 20), 400, 100);
        });
        http.Get("/to-small", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/small"); });
        http.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // Comes last so that no request can meet a missing route. A failure here keeps the test
        // body from running.
        ASSERT_TRUE(server.start());
    }

    LoadLimits testLimits() const {
        LoadLimits limits;
        limits.connectTimeoutMs = 2000;
        // Well above the 20 to 100 ms pauses of the routes that keep sending, and far below the 10
        // s of those that stall.
        limits.stallTimeoutMs = 400;
        limits.maxBytes = 1 << 20;
        return limits;
    }

    // Runs one load to its end and a little beyond, so a late second event would be seen.
    LoadRecord run(const std::string& location, LoadLimits limits) {
        PackageLoader loader(engine, limits);
        LoadRecord record;
        loader.load(location, record.callbacks());
        // EXPECT, because ASSERT cannot be used in a function that returns a value. If the wait
        // runs out, the unfinished record goes back and the caller's counts fail.
        EXPECT_TRUE(mk::test::pumpUntil(engine, [&] { return record.ended(); })) << location;
        mk::test::pumpFor(engine, 50);
        EXPECT_FALSE(loader.busy());
        return record;
    }

    // Loaders are locals of a test or of run(), so they are gone before the engine they were
    // given.
    Engine engine{Services{}};
    mk::test::LocalHttpServer server;
};

TEST_F(PackageLoaderTest, DownloadReportsRisingProgressThenCompletesOnce) {
    // The level server's base address ends with "/" and the level name starts with one.
    LoadRecord r = run(server.url("/levels/") + "/level11.mkl", testLimits());
    // Checked before the ASSERT below, so a failed load prints its error text before the test
    // stops.
    EXPECT_EQ(r.errors, 0) << r.error;
    ASSERT_EQ(r.completions, 1);
    EXPECT_EQ(r.bytes.size(), 64u * 1024);
    EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), patternBody(64 * 1024));
    ASSERT_GE(r.progress.size(), 2u);
    for (size_t i = 0; i < r.progress.size(); ++i) {
        EXPECT_EQ(r.progress[i].second, 64u * 1024);
        if (i > 0) {
            // Strictly greater: a poll that brought no new bytes must not be reported again.
            EXPECT_GT(r.progress[i].first, r.progress[i - 1].first);
        }
    }
    EXPECT_EQ(r.progress.back().first, 64u * 1024);
}

TEST_F(PackageLoaderTest, SizeNotAnnouncedIsReportedAsZeroTotal) {
    LoadRecord r = run(server.url("/chunked"), testLimits());
    ASSERT_EQ(r.completions, 1) << r.error;
    EXPECT_EQ(r.bytes.size(), 3000u);
    ASSERT_FALSE(r.progress.empty());
    for (auto [loaded, total] : r.progress) EXPECT_EQ(total, 0u);
}

TEST_F(PackageLoaderTest, RedirectWithinHttpIsFollowed) {
    LoadRecord r = run(server.url("/to-small"), testLimits());
    ASSERT_EQ(r.completions, 1) << r.error;
    EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), "payload");
}

// One way a load can fail. The table below gives either a path or a location and leaves the other
// empty.
struct FailureCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string path;  // on the test server, unless `location` is set
    std::string location;
    // A piece of the message, not the whole, so the rest of its wording may change.
    const char* errorMentions;
    uint64_t maxBytes = 1 << 20;
};

class PackageLoaderFailure : public PackageLoaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PackageLoaderFailure, EndsInExactlyOneErrorAndNoCompletion) {
    const FailureCase& c = GetParam();
    LoadLimits limits = testLimits();
    limits.maxBytes = c.maxBytes;
    std::string location = c.location.empty() ? server.url(c.path) : c.location;
    // "refused" is a marker, not an address: a port nobody listens on can only be looked up while
    // the test runs.
    if (location == "refused") location = "http://127.0.0.1:" + std::to_string(mk::test::unusedLocalPort()) + "/level11.mkl";
    LoadRecord r = run(location, limits);
    EXPECT_EQ(r.completions, 0);
    EXPECT_EQ(r.errors, 1);
    EXPECT_NE(r.error.find(c.errorMentions), std::string::npos) << r.error;
}

// The stall texts repeat the 400 ms of testLimits() and must change with it. A file address is
// refused with one message when given directly and another when reached by a redirect, so both are
// listed. The last case has no scheme and is taken as a path on disk.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageLoaderFailure,
    ::testing::Values(FailureCase{"NotFound", "/missing", "", "HTTP 404"},
                      FailureCase{"ServerError", "/broken", "", "HTTP 500"},
                      FailureCase{"SuccessOtherThan200", "/empty-ok", "", "HTTP 204"},
                      FailureCase{"ConnectionRefused", "", "refused", "download failed"},
                      FailureCase{"CutMidway", "/cut", "", "remaining"},
                      FailureCase{"CutMidwayChunked", "/cut-chunked", "", "download failed"},
                      FailureCase{"StallAfterSomeBytes", "/stall-midway", "", "nothing received for 400 ms"},
                      FailureCase{"StallBeforeHeaders", "/stall-headers", "", "nothing received for 400 ms"},
                      FailureCase{"AnnouncedTooLarge", "/big", "", "larger than 4096", 4096},
                      FailureCase{"TurnsOutTooLarge", "/big-chunked", "", "larger than 4096", 4096},
                      FailureCase{"RedirectToFile", "/to-file", "", "\"file\" not supported"},
                      FailureCase{"OtherScheme", "", "ftp://127.0.0.1/level11.mkl", "only http and https"},
                      FailureCase{"FileScheme", "", "file:///etc/hostname", "only http and https"},
                      FailureCase{"MissingFile", "", "/nonexistent/dir/level3.mkl", "no such file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackageLoaderTest, ASlowDownloadEndsAtTheLowSpeedWindowOrTheTotalBound) {
    // The shipped values hold the player for up to 20 s or 120 s; the same rules on a smaller
    // scale: under 1 KB/s for 2 s, or 3 s in all.
    LoadLimits limits = testLimits();
    limits.lowSpeedBytesPerSec = 1024;
    limits.lowSpeedWindowSec = 2;
    limits.totalTimeoutMs = 3000;
    // Each route breaks one rule only. /trickle sends 20 bytes/s and meets the 2 s window before
    // the 3 s total; /steady-but-long sends about 4000 bytes/s, stays above 1024 and runs into the
    // total.
    struct Case {
        const char* path;
        const char* errorMentions;
        double boundSec;
    } cases[] = {
        {"/trickle", "slower than 1024 bytes/s for 2 s", 2},
        {"/steady-but-long", "not done within 3000 ms", 3},
    };
    for (const Case& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        LoadRecord r = run(server.url(c.path), limits);
        const double tookSec = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(r.completions, 0) << c.path;
        EXPECT_EQ(r.errors, 1) << c.path;
        EXPECT_NE(r.error.find(c.errorMentions), std::string::npos) << c.path << ": " << r.error;
        EXPECT_FALSE(r.progress.empty()) << c.path << ": bytes did arrive";
        // curl measures the rate once a second, so the end comes within a second or two of the bound.
        EXPECT_GE(tookSec, c.boundSec - 0.5) << c.path;
        // Gives 1.5 to 4.5 s for the first case and 2.5 to 5.5 s for the second. The time includes
        // the 50 ms that run() pumps after the end.
        EXPECT_LT(tookSec, c.boundSec + 2.5) << c.path;
    }
}

TEST_F(PackageLoaderTest, CancelledLoadNeverReportsAgain) {
    PackageLoader loader(engine, testLimits());
    LoadRecord record;
    LoadCallbacks callbacks = record.callbacks();
    // Only the progress callback is replaced; completion and error still go to the record, where
    // ended() would show them.
    callbacks.onProgress = [&](uint64_t loaded, uint64_t total) {
        record.progress.emplace_back(loaded, total);
        loader.cancel();  // from inside its own event, as the shell's back button does
    };
    loader.load(server.url("/levels//level11.mkl"), callbacks);
    ASSERT_TRUE(mk::test::pumpUntil(engine, [&] { return !record.progress.empty(); }));
    // Longer than the 160 ms the whole body takes and than the 400 ms stall limit, so a transfer
    // still alive would have reported by now.
    mk::test::pumpFor(engine, 800);
    EXPECT_EQ(record.progress.size(), 1u);
    EXPECT_FALSE(record.ended());
    EXPECT_FALSE(engine.hasPollers());  // the transfer was let go too
}

TEST_F(PackageLoaderTest, DroppedLoaderIsSilentEvenForEventsAlreadyDue) {
    // Declared outside the block so that they outlive both loaders: a late event would be counted
    // here instead of writing to a dead record.
    LoadRecord fileRecord, httpRecord;
    {
        PackageLoader fileLoader(engine), httpLoader(engine);
        fileLoader.load("/nonexistent/level1.mkl", fileRecord.callbacks());  // its error is already posted
        httpLoader.load(server.url("/small"), httpRecord.callbacks());
    }
    mk::test::pumpFor(engine, 300);
    EXPECT_FALSE(fileRecord.ended());
    EXPECT_FALSE(httpRecord.ended());
    EXPECT_TRUE(fileRecord.progress.empty() && httpRecord.progress.empty());
}

TEST_F(PackageLoaderTest, FileLoadCompletesThroughTheLoopNotInsideLoad) {
    const auto file = std::filesystem::temp_directory_path() / "mk_loader_test_level1.mkl";
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // load() looks.
    std::ofstream(file, std::ios::binary) << "package bytes";
    PackageLoader loader(engine);
    LoadRecord record;
    loader.load(file.string(), record.callbacks());
    // Nothing may be reported from inside load(); the single tick below delivers it all.
    EXPECT_FALSE(record.ended());
    engine.tick(Engine::kFrameMs);
    ASSERT_EQ(record.completions, 1) << record.error;
    EXPECT_EQ(std::string(record.bytes.begin(), record.bytes.end()), "package bytes");
    // One report with both numbers at 13, the length of "package bytes".
    EXPECT_EQ(record.progress, (std::vector<std::pair<uint64_t, uint64_t>>{{13, 13}}));
    std::filesystem::remove(file);
}

TEST_F(PackageLoaderTest, LoadAfterAFailureSucceeds) {
    PackageLoader loader(engine, testLimits());
    LoadRecord first, second;
    loader.load(server.url("/missing"), first.callbacks());
    ASSERT_TRUE(mk::test::pumpUntil(engine, [&] { return first.ended(); }));
    ASSERT_EQ(first.errors, 1);
    loader.load(server.url("/small"), second.callbacks());
    ASSERT_TRUE(mk::test::pumpUntil(engine, [&] { return second.ended(); }));
    EXPECT_EQ(second.completions, 1) << second.error;
    // Still one event in all: the second load on the same loader reported to its own callbacks
    // only.
    EXPECT_EQ(first.errors + first.completions, 1);
}

}  // namespace
}  // namespace mk

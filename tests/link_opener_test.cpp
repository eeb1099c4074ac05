// The desktop link opener starts a real program for each link and leaves no child behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "platform/services/LinkOpeners.h"
#include "tests/support/ShellFixture.h"

namespace mk {
namespace {
namespace fs = std::filesystem;

// A stand-in for the system's opener that takes its time and notes each link it was given.
fs::path slowOpener(const fs::path& folder) {
    const fs::path script = folder / "open-link";
    std::ofstream(script) << "#!/bin/sh\nsleep 0.3\necho \"$1\" >> \"$(dirname \"$0\")/opened\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

std::set<std::string> linesOf(const fs::path& file) {
    std::set<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

// True when this process has no child at all, running or finished and unwaited (a zombie).
bool noChildLeft() {
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

TEST(DesktopLinkOpener, OpensEveryLinkAndLeavesNoChildProcess) {
    ASSERT_TRUE(noChildLeft());
    test::TempFolder folder;
    DesktopLinkOpener opener(slowOpener(folder.path).string());
    const std::set<std::string> links = {"https://example.org/walk/1", "http://example.org/a?b=c&d=e",
                                         "https://example.org/promo", "https://example.org/walk/2"};
    for (const std::string& link : links) EXPECT_TRUE(opener.open(link)) << link;
    // The openers still run: none of them is a child of the game.
    EXPECT_TRUE(noChildLeft());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (linesOf(folder.path / "opened").size() < links.size() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(linesOf(folder.path / "opened"), links);
    // And once they have finished, nothing is left to reap either.
    EXPECT_TRUE(noChildLeft());
}

TEST(DesktopLinkOpener, RefusesWhatItCannotOpenAndStartsNothing) {
    test::TempFolder folder;
    DesktopLinkOpener opener(slowOpener(folder.path).string());
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a b", ""})
        EXPECT_FALSE(opener.open(link)) << link;
    DesktopLinkOpener missing((folder.path / "no-such-opener").string());
    EXPECT_FALSE(missing.open("https://example.org/"));
    DesktopLinkOpener notOnPath("murkhold-no-such-opener");
    EXPECT_FALSE(notOnPath.open("https://example.org/"));
    // Found and executable, but it cannot be run: the failed start is reported, not assumed away.
    const fs::path broken = folder.path / "broken-opener";
    std::ofstream(broken) << "#!/no/such/interpreter\n";
    fs::permissions(broken, fs::perms::owner_all);
    DesktopLinkOpener cannotRun(broken.string());
    EXPECT_FALSE(cannotRun.open("https://example.org/"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(folder.path / "opened"));
    EXPECT_TRUE(noChildLeft());
}

}  // namespace
}  // namespace mk

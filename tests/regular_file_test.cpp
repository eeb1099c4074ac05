// The one reader of named files: only a regular file is read, at once whatever stands at the
// name, and never past the limit its caller names.
#include "platform/services/RegularFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "tests/support/HostileFiles.h"
#include "tests/support/ShellFixture.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kLimit = 1000;

struct ReadCase {
    test::HostileKind kind;
    FileReadStatus whole;   // what reading the whole file gives
    FileReadStatus prefix;  // what reading its first bytes gives
    const char* problem;    // what the message says
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << test::hostileName(c.kind); }

class RegularFileHostile : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RegularFileHostile, IsRefusedAtOnceWithoutReadingOn) {
    const ReadCase& c = GetParam();
    test::TempFolder dir;
    const fs::path file = dir.path / "data";
    ASSERT_TRUE(test::makeHostile(c.kind, file, kLimit));
    FileRead whole, prefix;
    const uint64_t before = test::bytesReadByProcess();
    ASSERT_TRUE(test::returnsWithoutWaiting(file, [&] {
        whole = readRegularFile(file, kLimit);
        prefix = readRegularFilePrefix(file, kLimit);
    }));
    // The prefix of an over-long file is the one read allowed here.
    EXPECT_LE(test::bytesReadByProcess() - before, kLimit + 4096);
    EXPECT_EQ(whole.status, c.whole);
    EXPECT_EQ(prefix.status, c.prefix);
    EXPECT_TRUE(whole.bytes.empty());
    EXPECT_LE(prefix.bytes.size(), kLimit);
    EXPECT_EQ(fileReadProblem(file, whole), file.string() + ": " + c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RegularFileHostile,
    ::testing::Values(
        ReadCase{test::HostileKind::ZeroDevice, FileReadStatus::NotRegular, FileReadStatus::NotRegular,
                 "not a regular file"},
        ReadCase{test::HostileKind::Fifo, FileReadStatus::NotRegular, FileReadStatus::NotRegular, "not a regular file"},
        ReadCase{test::HostileKind::Directory, FileReadStatus::NotRegular, FileReadStatus::NotRegular,
                 "not a regular file"},
        ReadCase{test::HostileKind::OverLong, FileReadStatus::TooLarge, FileReadStatus::Ok,
                 "1001 bytes, over the limit of 1000 bytes per file"}),
    [](const auto& info) { return std::string(test::hostileName(info.param.kind)); });

TEST(RegularFile, ReadsAFileUpToItsLimitWholeAndItsFirstBytes) {
    test::TempFolder dir;
    const fs::path file = dir.path / "data";
    { std::ofstream(file, std::ios::binary) << std::string(kLimit, 'a'); }
    FileRead whole = readRegularFile(file, kLimit);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.bytes, std::string(kLimit, 'a'));
    FileRead first = readRegularFilePrefix(file, 10);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.bytes, std::string(10, 'a'));
    EXPECT_EQ(first.fileBytes, kLimit);
}

TEST(RegularFile, TheLargestLimitStillReadsTheWholeFile) {
    test::TempFolder dir;
    const fs::path file = dir.path / "data";
    { std::ofstream(file, std::ios::binary) << "bytes"; }
    FileRead whole = readRegularFile(file, std::numeric_limits<uint64_t>::max());
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.bytes, "bytes");
}

TEST(RegularFile, AMissingFileAndALinkToNothingAreMissing) {
    test::TempFolder dir;
    fs::create_symlink(dir.path / "gone", dir.path / "link");
    for (const fs::path& file : {dir.path / "none", dir.path / "link", dir.path / "none" / "below"}) {
        FileRead r = readRegularFile(file, kLimit);
        EXPECT_EQ(r.status, FileReadStatus::Missing) << file;
        EXPECT_EQ(fileReadProblem(file, r), file.string() + ": cannot be opened (no such file)");
    }
}

// A file of /proc claims no size at all and holds more: the limit holds for what is read, not
// only for what the file says.
TEST(RegularFile, AFileHoldingMoreThanItsSizeSaysIsReadNoFurtherThanTheLimit) {
    const fs::path file = "/proc/self/status";
    FileRead whole = readRegularFile(file, 16);
    EXPECT_EQ(whole.status, FileReadStatus::TooLarge);
    EXPECT_TRUE(whole.bytes.empty());
    EXPECT_EQ(fileReadProblem(file, whole), file.string() + ": more bytes, over the limit of 16 bytes per file");
    FileRead first = readRegularFilePrefix(file, 16);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.bytes.size(), 16u);
}

}  // namespace
}  // namespace mk

/*
 * Exercises MainData, which keeps a player's progress in three places: the fields the game works
 * with, a keyed record in memory and an AMF 3 file written through FileStorage. Starting up reads
 * the file into the record and from there into the fields, or falls back to defaults, and reports
 * which of these happened. Saving goes the other way: fields are first copied into the record,
 * then the whole record is written. The fixture plays several runs of the game on one folder, and
 * the tests put good, partial, damaged and unreadable files in the way.
 */
#include "shell/MainData.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/save/FileStorage.h"

namespace mk {
namespace {
namespace fs = std::filesystem;
using amf3::Member;
using amf3::Value;
using Bytes = std::vector<uint8_t>;
using Outcome = MainData::LoadOutcome;

// Holds one save folder and the objects of the current run. MainData works on storage and fields
// without owning them, so both are declared before save and are destroyed after it.
class MainDataTest : public ::testing::Test {
protected:
    fs::path dir;
    std::unique_ptr<FileStorage> storage;
    KeptFields fields;
    std::unique_ptr<MainData> save;

    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable string. The folder it
        // creates is new, which lets tests run side by side.
        std::string tmpl = (fs::temp_directory_path() / "mk-maindata-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        storage = std::make_unique<FileStorage>(dir);
        save = std::make_unique<MainData>(*storage, fields);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A new run of the game: fresh default fields, the same folder.
    Outcome restart() {
        // Assigned in place, so the object that MainData refers to stays the same one. Resetting
        // it also ensures that a value seen after a restart came from the file and was not left
        // over from the last run.
        fields = KeptFields{};
        save = std::make_unique<MainData>(*storage, fields);
        return save->initmainshare();
    }

    void writeFile(const Bytes& bytes) { ASSERT_TRUE(storage->writeAtomic(MainData::kFileName, bytes)); }
    // Another file in the save folder, written as it is (not through an atomic write).
    void writeFileNamed(const std::string& name, const Bytes& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    }
    // Members are written in the order given, and unlike a save by the game the record may lack
    // keys.
    void writeRecord(std::vector<Member> members) { writeFile(amf3::encode(Value::object(std::move(members)))); }
    Bytes fileBytes() { return storage->read(MainData::kFileName).bytes; }
    // Decodes the file on its own, without MainData, so a test sees what is really on disk. A file
    // that does not decode fails the test and gives an empty Value.
    Value fileRecord() {
        amf3::DecodeResult r = amf3::decode(fileBytes());
        EXPECT_TRUE(r) << r.error.what;
        return r ? *r.value : Value();
    }
};

// An object without members. A first start, a file set aside and clean() all leave exactly these
// bytes.
const Bytes kEmptyRecord{0x0A, 0x0B, 0x01, 0x01};

// The state of a new player: 100 coins, sound on, no times noted and level 1 alone unlocked.
// Levels count from 1 up to and including kLevelCount.
void expectDefaults(KeptFields& f) {
    EXPECT_FALSE(f.soundmute);
    EXPECT_EQ(f.tcoin, 100);
    EXPECT_EQ(f.lastdatetimestamp, 0);
    EXPECT_EQ(f.earndatetimestamp, 0);
    EXPECT_TRUE(f.unlock(1));
    for (int n = 2; n <= kLevelCount; ++n) EXPECT_FALSE(f.unlock(n)) << n;
    for (int n = 1; n <= kLevelCount; ++n) EXPECT_FALSE(f.walkunlock(n)) << n;
}

TEST(MainDataName, TheFileNameHasAnEnDashBeforeVer) {
    // The dash is spelled as its three UTF-8 bytes, so the check does not depend on how an editor
    // shows it. With a plain hyphen the name would differ, and saves already on disk would not be
    // found.
    EXPECT_EQ(MainData::kFileName, std::string("Murkhold") + "\xE2\x80\x93" + "ver1.0.config");
}

// With no file at all the defaults stay in the fields, and neither the record nor the file
// receives them. The next test shows what this leads to.
TEST_F(MainDataTest, FirstStartWritesAnEmptyRecordAndKeepsTheDefaults) {
    EXPECT_EQ(save->initmainshare(), Outcome::Created);
    EXPECT_EQ(fileBytes(), kEmptyRecord);
    EXPECT_TRUE(save->data().members().empty());
    expectDefaults(fields);
}

// The empty record of the first start has no tcoin, and that key decides whether a record counts
// as filled. So the second start resets the fields and now writes them all.
TEST_F(MainDataTest, TheNextStartWithoutTcoinWritesEveryKeyWithItsDefault) {
    save->initmainshare();
    EXPECT_EQ(restart(), Outcome::ResetDefaults);
    expectDefaults(fields);
    Value record = fileRecord();
    // Two single keys, 100 walkthrough flags, two times and 100 unlock flags make 204 members. The
    // walkthrough flags begin at index 2, the times stand at 102 and 103, and the unlock flags run
    // from 104 to 203.
    ASSERT_EQ(record.members().size(), 4u + 2 * kLevelCount);
    // The reset order: the time stamps stand after the walkthrough flags.
    EXPECT_EQ(record.members()[0].key, "soundmute");
    EXPECT_EQ(record.members()[1].key, "tcoin");
    EXPECT_EQ(record.members()[2].key, "Level1walkunlock");
    EXPECT_EQ(record.members()[2 + kLevelCount].key, "lastdatetimestamp");
    EXPECT_EQ(record.members()[3 + kLevelCount].key, "earndatetimestamp");
    EXPECT_EQ(record.members()[4 + kLevelCount].key, "Level1unlock");
    EXPECT_EQ(record.members().back().key, "Level100unlock");
}

TEST_F(MainDataTest, KeptValuesAreWrittenWithTheirTypes) {
    fields.tcoin = 123;
    fields.Levelunlock[7] = true;
    // Copies the fields into the record in memory; nothing reaches the disk before saveMainData.
    save->reststoreviewdata();
    ASSERT_TRUE(save->saveMainData());
    Value record = fileRecord();
    // AMF 3 has separate types for true and false, so a flag is checked by its type.
    EXPECT_EQ(record.find("soundmute")->type(), Value::Type::False);
    EXPECT_EQ(*record.find("tcoin"), Value::integer(123));
    // The gift time is a double even when it is a small whole number.
    EXPECT_EQ(*record.find("lastdatetimestamp"), Value::number(0));
    EXPECT_EQ(*record.find("earndatetimestamp"), Value::integer(0));
    EXPECT_EQ(record.find("Level1unlock")->type(), Value::Type::True);
    EXPECT_EQ(record.find("Level7unlock")->type(), Value::Type::True);
    EXPECT_EQ(record.find("Level8unlock")->type(), Value::Type::False);
    EXPECT_EQ(record.find("Level8walkunlock")->type(), Value::Type::False);

    // A balance beyond 29 bits no longer fits an AMF 3 integer.
    fields.tcoin = 300000000;
    // The largest AMF 3 integer is 2^28 - 1 = 268,435,455. 300,000,000 lies above it and has to be
    // stored as a double.
    save->keepAndSave({"tcoin"});
    EXPECT_EQ(*fileRecord().find("tcoin"), Value::number(300000000));
}

// Without tcoin the record is not copied in at all, so even a valid mute is lost, first in the
// fields and then in the file.
TEST_F(MainDataTest, ARecordWithoutTcoinLosesItsMute) {
    writeRecord({{"soundmute", Value::boolean(true)}});
    EXPECT_EQ(restart(), Outcome::ResetDefaults);
    EXPECT_FALSE(fields.soundmute);
    EXPECT_EQ(fileRecord().find("soundmute")->type(), Value::Type::False);
}

// Once tcoin is there, the record is taken as it stands: a key it lacks becomes zero or false, not
// its default. That is why level 1, unlocked for a new player, is locked here.
TEST_F(MainDataTest, APartialRecordCopiesWhatItHoldsAndZeroesTheRest) {
    writeRecord({{"tcoin", Value::integer(40)}, {"Level5unlock", Value::boolean(true)}});
    Bytes before = fileBytes();
    EXPECT_EQ(restart(), Outcome::CopiedIn);
    EXPECT_EQ(fields.tcoin, 40);
    EXPECT_TRUE(fields.unlock(5));
    EXPECT_FALSE(fields.unlock(1));
    EXPECT_FALSE(fields.soundmute);
    EXPECT_EQ(fields.lastdatetimestamp, 0);
    // Loading a complete record writes nothing.
    EXPECT_EQ(fileBytes(), before);
}

// The test is whether the key exists, not whether its value is nonzero. Otherwise a player who
// spent everything would be reset to 100 coins and lose the rest of the progress.
TEST_F(MainDataTest, ABalanceOfZeroCountsAsPresent) {
    writeRecord({{"tcoin", Value::integer(0)}, {"soundmute", Value::boolean(true)}});
    EXPECT_EQ(restart(), Outcome::CopiedIn);
    EXPECT_EQ(fields.tcoin, 0);
    EXPECT_TRUE(fields.soundmute);
}

// A stored value of the wrong kind or size must never stop the start-up. Numbers are cut toward
// zero and limited to the field's range, and what is no number gives 0; a flag is set by a boolean
// true and by nothing else.
TEST_F(MainDataTest, NumbersAndFlagsAreMadeToFitTheirFields) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* key;
        Value stored;
        double expected;  // the field's value after copy-in (a flag as 0 or 1)
    };
    // tcoin has a floor of 0, so -12.9 becomes 0, while earndatetimestamp may be negative and -7.9
    // becomes -7. 1e20 stops at the largest int32, yet infinity gives 0 like NaN.
    // lastdatetimestamp is a double and keeps 1700000000123 in full, which no int32 could hold.
    const Case cases[] = {
        {"tcoin", Value::number(12.9), 12},
        {"tcoin", Value::integer(-5), 0},
        {"tcoin", Value::number(-12.9), 0},
        {"tcoin", Value::number(1e20), kMax},
        {"tcoin", Value::number(nan), 0},
        {"tcoin", Value::number(inf), 0},
        {"tcoin", Value::number(-inf), 0},
        {"tcoin", Value::string("50"), 0},
        {"tcoin", Value::boolean(true), 0},
        {"tcoin", Value::null(), 0},
        {"earndatetimestamp", Value::number(-7.9), -7},
        {"earndatetimestamp", Value::number(-1e20), kMin},
        {"earndatetimestamp", Value::integer(-(1 << 28)), -(1 << 28)},
        {"lastdatetimestamp", Value::integer(5), 5},
        {"lastdatetimestamp", Value::number(1700000000123.0), 1700000000123.0},
        {"lastdatetimestamp", Value::number(nan), 0},
        {"lastdatetimestamp", Value::number(-inf), 0},
        {"lastdatetimestamp", Value::string("1"), 0},
        {"soundmute", Value::boolean(true), 1},
        {"soundmute", Value::integer(1), 0},
        {"soundmute", Value::string("true"), 0},
        {"soundmute", Value::null(), 0},
        {"soundmute", Value(), 0},
        {"Level9walkunlock", Value::boolean(true), 1},
        {"Level9walkunlock", Value::object(), 0},
    };
    for (const Case& c : cases) {
        // A tcoin is needed for the record to be copied in at all. In the tcoin cases set() below
        // replaces the 77, and even a null there counts as present.
        std::vector<Member> members{{"tcoin", Value::integer(77)}};
        amf3::Value record = Value::object(members);
        record.set(c.key, c.stored);
        writeFile(amf3::encode(record));
        ASSERT_EQ(restart(), Outcome::CopiedIn) << c.key;
        // Reads the field that the case is about as a double, which holds every int32 and both
        // flag values exactly.
        double got = std::string(c.key) == "tcoin"                ? fields.tcoin
                     : std::string(c.key) == "earndatetimestamp"  ? fields.earndatetimestamp
                     : std::string(c.key) == "lastdatetimestamp"  ? fields.lastdatetimestamp
                     : std::string(c.key) == "soundmute"          ? fields.soundmute
                                                                  : fields.walkunlock(9);
        // Several cases share a key, so the index in the table tells which one failed.
        EXPECT_EQ(got, c.expected) << c.key << " case " << (&c - cases);
    }
}

TEST_F(MainDataTest, KeptValuesSurviveARestart) {
    save->initmainshare();
    fields.soundmute = true;
    // Too large for an AMF 3 integer, so this value makes its round trip as a double and has to
    // come back exact.
    fields.tcoin = std::numeric_limits<int32_t>::max();
    fields.lastdatetimestamp = 1700000000123.0;
    fields.earndatetimestamp = -3;
    // Level 1 is unlocked by default. A false that survives shows that the stored flag wins over
    // the default.
    fields.Levelunlock[1] = false;
    fields.Levelunlock[100] = true;
    fields.Levelwalkunlock[42] = true;
    // A copy, because restart() sets fields back to their defaults before loading.
    KeptFields written = fields;
    save->reststoreviewdata();
    ASSERT_TRUE(save->saveMainData());

    EXPECT_EQ(restart(), Outcome::CopiedIn);
    EXPECT_EQ(fields.soundmute, written.soundmute);
    EXPECT_EQ(fields.tcoin, written.tcoin);
    EXPECT_EQ(fields.lastdatetimestamp, written.lastdatetimestamp);
    EXPECT_EQ(fields.earndatetimestamp, written.earndatetimestamp);
    EXPECT_EQ(fields.Levelunlock, written.Levelunlock);
    EXPECT_EQ(fields.Levelwalkunlock, written.Levelwalkunlock);
}

// Keys this program does not know stay in the record with their values and their place, nested
// ones included. A save written by a program with more keys loses nothing by being loaded and
// saved here.
TEST_F(MainDataTest, UnknownKeysAreKeptAndWrittenBack) {
    Value future = Value::object({{"a", Value::array({Value::integer(1), Value::string("x")})}});
    writeRecord({{"future", Value::string("kept")}, {"tcoin", Value::integer(5)}, {"nested", future}});
    EXPECT_EQ(restart(), Outcome::CopiedIn);
    fields.tcoin = 6;
    ASSERT_TRUE(save->keepAndSave({"tcoin"}));
    Value record = fileRecord();
    EXPECT_EQ(*record.find("future"), Value::string("kept"));
    EXPECT_EQ(*record.find("nested"), future);
    EXPECT_EQ(*record.find("tcoin"), Value::integer(6));
    // Setting tcoin changed the member where it stood and did not reorder the record.
    EXPECT_EQ(record.members()[0].key, "future");

    // The reset path keeps them as well.
    writeRecord({{"future", Value::string("kept")}});
    EXPECT_EQ(restart(), Outcome::ResetDefaults);
    EXPECT_EQ(*fileRecord().find("future"), Value::string("kept"));
}

TEST_F(MainDataTest, AFailedWriteKeepsTheValuesAndTheNextWriteCarriesThem) {
    save->initmainshare();
    // The storage calls this hook just before it renames the temporary file over the save.
    // Returning false makes the write fail there, with the old file still in place.
    storage->beforeRenameForTest = [] { return false; };
    fields.tcoin = 50;
    EXPECT_FALSE(save->keepAndSave({"tcoin"}));
    EXPECT_TRUE(save->unsaved());
    // The failed write does not undo the change in memory, and unsaved() tells that the file is
    // behind.
    EXPECT_EQ(*save->data().find("tcoin"), Value::integer(50));
    EXPECT_EQ(fileBytes(), kEmptyRecord);

    storage->beforeRenameForTest = nullptr;
    fields.Levelunlock[3] = true;
    // Names the level flag alone, but a write carries the whole record, so the 50 coins of the
    // failed write arrive with it.
    EXPECT_TRUE(save->keepAndSave({"Level3unlock"}));
    EXPECT_FALSE(save->unsaved());
    Value record = fileRecord();
    EXPECT_EQ(*record.find("tcoin"), Value::integer(50));
    EXPECT_EQ(record.find("Level3unlock")->type(), Value::Type::True);
}

TEST_F(MainDataTest, AWriterOfTwoKeysSetsBothBeforeTheOneWrite) {
    save->initmainshare();
    fields.Levelwalkunlock[4] = true;
    fields.tcoin = 75;
    // Both keys go into the record before the file is written once. With two writes, a stop in
    // between could leave the walkthrough unlocked and the coins not yet paid.
    ASSERT_TRUE(save->keepAndSave({"Level4walkunlock", "tcoin"}));
    Value record = fileRecord();
    EXPECT_EQ(record.find("Level4walkunlock")->type(), Value::Type::True);
    EXPECT_EQ(*record.find("tcoin"), Value::integer(75));
    // keep() refuses a name that is no kept field. Level flags end at 100, so 101 is as unknown as
    // any other word.
    EXPECT_FALSE(save->keep("Level101unlock"));
    EXPECT_FALSE(save->keep("MainGame_Pausevar"));
}

// Two kinds of file are bad: those that do not decode, and those that decode to something other
// than a plain keyed record, such as a list or an object with a class name. A file of no bytes
// belongs here as well; only an absent one counts as a first start.
TEST_F(MainDataTest, ABadFileIsSetAsideAndReplacedByAnEmptyRecord) {
    struct Bad {
        const char* name;
        Bytes bytes;
    };
    const Bad cases[] = {
        {"empty file", {}},
        {"garbage", {0xDE, 0xAD, 0xBE, 0xEF}},
        {"truncated record", {0x0A, 0x0B, 0x01, 0x0B, 't', 'c', 'o', 'i', 'n', 0x04}},
        {"integer at the top", {0x04, 0x05}},
        {"string at the top", {0x06, 0x03, 'x'}},
        {"array at the top", {0x09, 0x01, 0x01}},
        {"true at the top", {0x03}},
        {"typed object", {0x0A, 0x0B, 0x07, 'F', 'o', 'o', 0x01}},
        {"garbage after a truncated record", {0x0A, 0x0B, 0x01, 0x0B, 't', 'c', 'o', 'i', 'n', 0x04, 0xFF, 0xFF}},
    };
    // The folder is shared by all cases and nothing is cleared in between, so case n finds n - 1
    // earlier files and must get the number n.
    int n = 0;
    for (const Bad& c : cases) {
        ++n;
        writeFile(c.bytes);
        fields.tcoin = 3;  // the defaults must come from the start-up, not from the file
        EXPECT_EQ(restart(), Outcome::SetAside) << c.name;
        expectDefaults(fields);
        EXPECT_EQ(fileBytes(), kEmptyRecord) << c.name;
        // Each bad file gets its own name beside the save.
        std::string aside = MainData::kFileName + ".bad" + std::to_string(n);
        ASSERT_EQ(save->setAsideName(), aside) << c.name;
        // The bad file is moved, not rewritten: its bytes are still there for someone who wants to
        // recover them.
        EXPECT_EQ(storage->read(aside).bytes, c.bytes) << c.name;
    }
}

// The start-up never stops for a bad save, so the one line on standard error is the only sign
// of why the progress is gone: the file, what is wrong with it, and where it now lies.
TEST_F(MainDataTest, ASetAsideSaysWhichFileWhatIsWrongAndWhereItWent) {
    struct Bad {
        const char* name;
        // A function instead of bytes, since the last case puts a folder where the file should be.
        std::function<void()> make;
        std::string wrong;
    };
    const Bad cases[] = {
        {"garbage", [&] { writeFile({0xDE, 0xAD}); }, "byte 1: unsupported type marker"},
        {"truncated record", [&] { writeFile({0x0A, 0x0B, 0x01, 0x0B, 't', 'c', 'o', 'i', 'n', 0x04}); },
         "byte 10: truncated"},
        {"string at the top", [&] { writeFile({0x06, 0x03, 'x'}); }, "holds a string, not a keyed record"},
        {"a folder at the name", [&] { fs::create_directory(dir / MainData::kFileName); },
         "cannot be read (not a regular file, too large, or a read error)"},
    };
    int n = 0;
    for (const Bad& c : cases) {
        // The case before left a fresh empty record at this name, and a folder cannot be created
        // over it.
        fs::remove(dir / MainData::kFileName);
        c.make();
        ++n;
        testing::internal::CaptureStderr();
        EXPECT_EQ(restart(), Outcome::SetAside) << c.name;
        // The whole output is compared, so a second line or a changed word fails the test.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "murkhold: " + (dir / MainData::kFileName).string() + ": " + c.wrong + "; set aside as " +
                      MainData::kFileName + ".bad" + std::to_string(n) + ", the game starts from an empty record\n")
            << c.name;
    }
    // A good save, or none at all, says nothing.
    testing::internal::CaptureStderr();
    // The last case left an empty record, which has no tcoin and leads to a reset. That is
    // ordinary start-up, not damage, so it stays silent.
    EXPECT_EQ(restart(), Outcome::ResetDefaults);
    fs::remove(dir / MainData::kFileName);
    EXPECT_EQ(restart(), Outcome::Created);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A record that is complete at the start of the file is good, whatever follows it. This differs
// from a truncated record with bytes after it, which is set aside.
TEST_F(MainDataTest, AValidRecordFollowedByStrayBytesIsReadForItsOneValue) {
    const Bytes record = amf3::encode(Value::object({{"tcoin", Value::integer(250)}, {"Level3unlock", Value::boolean(true)}}));
    struct Case {
        const char* name;
        Bytes tail;
    } cases[] = {
        {"one zero byte", {0x00}},
        {"a second record", kEmptyRecord},
        {"garbage", {0xDE, 0xAD, 0xBE, 0xEF}},
        // More stray bytes than the storage reads of any file: only the start is looked at.
        {"twenty megabytes", Bytes(20u << 20, 0x5A)},
    };
    // The cases share one folder, but writeFile replaces the whole file, so none sees the stray
    // bytes of another.
    for (const Case& c : cases) {
        Bytes file = record;
        file.insert(file.end(), c.tail.begin(), c.tail.end());
        writeFile(file);
        EXPECT_EQ(restart(), Outcome::CopiedIn) << c.name;
        EXPECT_EQ(fields.tcoin, 250) << c.name;
        EXPECT_TRUE(fields.unlock(3)) << c.name;
        EXPECT_FALSE(save->setAsideName()) << c.name;
        // The next write leaves the one value alone in the file.
        fields.tcoin = 260;
        ASSERT_TRUE(save->keepAndSave({"tcoin"}));
        // Still the same two keys: copying a partial record in does not add the ones it lacks.
        EXPECT_EQ(fileRecord(), Value::object({{"tcoin", Value::integer(260)}, {"Level3unlock", Value::boolean(true)}}))
            << c.name;
    }
}

// The number is the first one not taken. With 1 to 100 in use and 101 held by a link whose target
// does not exist, the next is 102. A check that followed links would take 101 for free, and the
// move would then replace the link.
TEST_F(MainDataTest, SetAsideNamesNeverRunOut) {
    for (int n = 1; n <= 100; ++n) writeFileNamed(MainData::kFileName + ".bad" + std::to_string(n), {0x42});
    // A link to nothing takes its number too.
    fs::create_symlink(dir / "nowhere", dir / (MainData::kFileName + ".bad101"));
    const Bytes bad{0xDE, 0xAD};
    // Each start sets one file aside and so uses up one number for the next.
    for (int n = 102; n <= 104; ++n) {
        writeFile(bad);
        EXPECT_EQ(restart(), Outcome::SetAside);
        const std::string aside = MainData::kFileName + ".bad" + std::to_string(n);
        ASSERT_EQ(save->setAsideName(), aside);
        EXPECT_EQ(storage->read(aside).bytes, bad);
    }
    // The earlier ones are all still there, untouched.
    for (int n = 1; n <= 100; ++n) EXPECT_EQ(storage->read(MainData::kFileName + ".bad" + std::to_string(n)).bytes, Bytes{0x42});
}

// A leftover is recognized by the full pattern: a dot, the save's name, ".tmp-" and six
// characters, and it must be a regular file.
TEST_F(MainDataTest, TempFilesOfInterruptedWritesAreRemovedAtTheNextStart) {
    writeRecord({{"tcoin", Value::integer(70)}});
    // What a write killed before its rename leaves, and names that only look alike.
    const std::string temp = "." + MainData::kFileName + ".tmp-";
    for (const char* suffix : {"a1B2c3", "XXXXXX", "zzzzzz"}) writeFileNamed(temp + suffix, {0x0A});
    // Near misses that have to stay: a suffix of five characters, no suffix, another base name,
    // and a file set aside earlier.
    const std::vector<std::string> others = {temp + "short", "." + MainData::kFileName + ".tmp", "other.tmp-a1B2c3",
                                             MainData::kFileName + ".bad1"};
    for (const std::string& name : others) writeFileNamed(name, {0x01});
    // The name fits the pattern, but this is a folder and must not be touched.
    fs::create_directory(dir / (temp + "dir123"));

    EXPECT_EQ(restart(), Outcome::CopiedIn);
    EXPECT_EQ(fields.tcoin, 70);
    for (const char* suffix : {"a1B2c3", "XXXXXX", "zzzzzz"}) EXPECT_FALSE(fs::exists(dir / (temp + suffix))) << suffix;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir / (temp + "dir123")));
}

// A folder at the save's name cannot be read, but it can be renamed. It moves aside as a whole,
// and a proper file takes its place.
TEST_F(MainDataTest, AFileThatCannotBeReadIsSetAside) {
    fs::create_directory(dir / MainData::kFileName);
    EXPECT_EQ(restart(), Outcome::SetAside);
    expectDefaults(fields);
    EXPECT_EQ(fileBytes(), kEmptyRecord);
    EXPECT_TRUE(fs::is_directory(dir / (MainData::kFileName + ".bad1")));
}

TEST_F(MainDataTest, ASavePathThatIsNoRegularFileIsSetAsideWithoutWaiting) {
    const fs::path path = dir / MainData::kFileName;
    // The two links matter because they are not regular files themselves and lead to something
    // that would block or never end.
    struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"directory", [&] { fs::create_directory(path); }},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", path); }},
        {"link to a fifo", [&] {
             ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
             fs::create_symlink(dir / "pipe", path);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Removes the new save left by the case before, so that make() finds the name free.
        fs::remove(path);
        c.make();
        ++n;
        // Runs on a second thread, since a start-up that blocks in open() could not be stopped
        // from here.
        auto load = std::async(std::launch::async, [&] { return restart(); });
        // A future from std::async waits for its thread when it is destroyed. Leaving the test
        // with the start-up still blocked would hang the whole program, so a writer is opened
        // first to release it.
        if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let a start-up blocked on the FIFO go before failing.
            int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            // The nonblocking open gives a negative descriptor when no reader has the FIFO open.
            // Closing the writer lets a waiting reader see the end of the data.
            if (fd >= 0) ::close(fd);
            FAIL() << c.name << ": the start-up waited on the save path";
        }
        EXPECT_EQ(load.get(), Outcome::SetAside) << c.name;
        expectDefaults(fields);
        // The save is a file again, and what stood there is kept beside it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << c.name;
        EXPECT_EQ(fileBytes(), kEmptyRecord) << c.name;
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir / (MainData::kFileName + ".bad" + std::to_string(n))))) << c.name;
        // Clears the FIFO of the last case; where none was made this does nothing.
        fs::remove(dir / "pipe");
    }
}

// A null is a valid value, so the file is neither set aside nor replaced. The record in memory is
// still an empty object, ready to take the first kept value.
TEST_F(MainDataTest, ANullRecordLeavesTheDefaultsAndWritesNothing) {
    writeFile({0x01});
    EXPECT_EQ(restart(), Outcome::NullRecord);
    expectDefaults(fields);
    EXPECT_TRUE(save->data().isObject());
    EXPECT_TRUE(save->data().members().empty());
    EXPECT_EQ(fileBytes(), Bytes{0x01});
}

// clean() empties the record and the file but leaves the fields alone, so the 9 coins remain in
// the running game. A later reststoreviewdata() would copy them back into the record.
TEST_F(MainDataTest, CleanEmptiesTheRecordAndWritesIt) {
    writeRecord({{"tcoin", Value::integer(9)}});
    restart();
    save->clean();
    EXPECT_TRUE(save->data().members().empty());
    EXPECT_EQ(fileBytes(), kEmptyRecord);
    EXPECT_EQ(fields.tcoin, 9);
}

}  // namespace
}  // namespace mk

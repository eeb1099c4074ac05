/*
 * Checks FileStorage against a real file system: where its default folder lies, what reads, writes
 * and renames return, and what they leave on disk. The tests that write share a fixture that hands
 * out a fresh temporary folder, so they can compare a folder's exact listing. Failures are
 * provoked through the state of the disk, through names that must be refused, and through the
 * beforeRenameForTest hook, which stops a write just before its rename. After an interrupted write
 * the old save is read back and the same storage object must write again.
 */
#include "platform/save/FileStorage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ScopedEnv.h"

namespace mk {
namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

class FileStorageTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "mk-storage-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs the string's own writable buffer, and
        // dir can be set only afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Lists subfolders and dot files too, so a stray temp file shows up under whatever name it
    // has. The order is unspecified, which does not matter while callers expect a single entry.
    std::vector<std::string> filesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        return names;
    }
};

using test::ScopedEnv;

TEST(FileStorageFolder, FollowsXdgDataHomeThenHome) {
    // HOME stays set for the whole test, so the first case also shows that an absolute
    // XDG_DATA_HOME wins over it.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(FileStorage::defaultFolder(), fs::path("/data/xdg/murkhold"));
    }
    {
        // A relative XDG_DATA_HOME is to be ignored.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");
        EXPECT_EQ(FileStorage::defaultFolder(), fs::path("/home/player/.local/share/murkhold"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(FileStorage::defaultFolder(), fs::path("/home/player/.local/share/murkhold"));
    }
}

TEST_F(FileStorageTest, AFolderGivenToTheConstructorIsUsedAndCreatedOnFirstWrite) {
    FileStorage storage(dir / "nested" / "save");
    // Neither folder level exists yet, and that must read as a missing file, not as an unreadable
    // one.
    EXPECT_EQ(storage.read("f").status, Storage::ReadStatus::Missing);
    EXPECT_FALSE(storage.exists("f"));
    ASSERT_TRUE(storage.writeAtomic("f", Bytes{1, 2, 3}));
    EXPECT_TRUE(fs::exists(dir / "nested" / "save" / "f"));
    Storage::ReadResult r = storage.read("f");
    EXPECT_EQ(r.status, Storage::ReadStatus::Ok);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments; a one-element Bytes{9} needs none.
    EXPECT_EQ(r.bytes, (Bytes{1, 2, 3}));
}

TEST_F(FileStorageTest, AWriteReplacesTheFileWholeAndLeavesNoTempFile) {
    FileStorage storage(dir);
    ASSERT_TRUE(storage.writeAtomic("save", Bytes(1000, 7)));
    // One byte over a thousand: writing in place without truncating would leave 999 old bytes
    // behind the 9.
    ASSERT_TRUE(storage.writeAtomic("save", Bytes{9}));
    EXPECT_EQ(storage.read("save").bytes, Bytes{9});
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"save"});
    // An empty save is a valid save: it reads back as Ok with no bytes, which callers can tell
    // from Missing.
    ASSERT_TRUE(storage.writeAtomic("save", Bytes{}));
    Storage::ReadResult empty = storage.read("save");
    EXPECT_EQ(empty.status, Storage::ReadStatus::Ok);
    EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(FileStorageTest, AWriteInterruptedBeforeTheRenameKeepsTheOldFileWhole) {
    FileStorage storage(dir);
    ASSERT_TRUE(storage.writeAtomic("save", Bytes{1, 2, 3}));
    bool reachedRename = false;
    // Returning false abandons the write at the last moment the old file still stands. The flag
    // proves the write got that far and did not fail earlier for some other reason.
    storage.beforeRenameForTest = [&] {
        reachedRename = true;
        return false;
    };
    EXPECT_FALSE(storage.writeAtomic("save", Bytes(5000, 0xEE)));
    EXPECT_TRUE(reachedRename);
    EXPECT_EQ(storage.read("save").bytes, (Bytes{1, 2, 3}));
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"save"});

    // The hook stays on the object until cleared, so without this the next write would be refused
    // as well.
    storage.beforeRenameForTest = nullptr;
    EXPECT_TRUE(storage.writeAtomic("save", Bytes{4}));
    EXPECT_EQ(storage.read("save").bytes, Bytes{4});
}

TEST_F(FileStorageTest, AWriteOverSomethingThatIsNoFileFailsAndSaysSo) {
    FileStorage storage(dir);
    fs::create_directory(dir / "save");
    // The inner folder is the witness: if the write cleared the directory out of its way, this
    // would vanish too.
    fs::create_directory(dir / "save" / "inside");
    EXPECT_FALSE(storage.writeAtomic("save", Bytes{1}));
    EXPECT_EQ(storage.read("save").status, Storage::ReadStatus::Unreadable);
    EXPECT_TRUE(fs::is_directory(dir / "save" / "inside"));
}

// Each failure names its cause, and the save that stood before stays as it was. The data folder is
// reached through a link, so a test can point it through a regular file (the tests run as root,
// where taking write permission away stops nothing) and back.
TEST_F(FileStorageTest, AFailedWriteSaysWhyAndKeepsTheOldFileWhole) {
    // breakIt makes the next write fail, mendIt undoes that, and error is the errno value the
    // failed write must report. Both take the storage because one case works through its hook and
    // the other through the disk.
    struct Case {
        const char* name;
        std::function<void(FileStorage&)> breakIt, mendIt;
        int error;
    };
    const fs::path link = dir / "data", real = dir / "real", plain = dir / "plain";
    const Case cases[] = {
        {"the folder's path leads to a regular file",
         [&](FileStorage&) {
             // create_symlink fails if the name exists, so the link has to go first. fs::remove
             // deletes the link itself and leaves the folder behind it, with its save, alone.
             fs::remove(link);
             fs::create_symlink(plain, link);
         },
         [&](FileStorage&) {
             fs::remove(link);
             fs::create_symlink(real, link);
         },
         ENOTDIR},
        {"interrupted before the rename", [](FileStorage& s) { s.beforeRenameForTest = [] { return false; }; },
         [](FileStorage& s) { s.beforeRenameForTest = nullptr; }, ECANCELED},
    };
    // The temporary stream closes at the end of this statement, so the file is on disk before a
    // link points to it.
    std::ofstream(plain) << "a file, not a folder";
    fs::create_directory(real);
    fs::create_symlink(real, link);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileStorage storage(link);
        ASSERT_TRUE(storage.writeAtomic("save", Bytes{1, 2, 3}));
        c.breakIt(storage);
        Storage::WriteResult failed = storage.writeAtomic("save", Bytes(5000, 0xEE));
        EXPECT_FALSE(failed);
        EXPECT_EQ(failed.error, c.error);
        EXPECT_EQ(failed.reason(), std::strerror(c.error));
        // Mending comes before the read, since in the first case the old save cannot be reached
        // while the link points at the plain file.
        c.mendIt(storage);
        EXPECT_EQ(storage.read("save").bytes, (Bytes{1, 2, 3}));
        // Looks in the real folder, where a leftover temp file would lie.
        EXPECT_EQ(filesIn(real), std::vector<std::string>{"save"});
        // The description keeps the path as it was given, with the link unresolved.
        EXPECT_EQ(storage.describe("save"), (link / "save").string());
        EXPECT_TRUE(storage.writeAtomic("save", Bytes{4}));
        EXPECT_EQ(storage.read("save").bytes, Bytes{4});
    }
    EXPECT_EQ(FileStorage(dir).writeAtomic("../escape", Bytes{1}).error, EINVAL);
}

TEST_F(FileStorageTest, NamesThatLeaveTheFolderAreRefused) {
    // The storage sits one level down so that "../escape" would land in dir, where the test can
    // look for it.
    FileStorage storage(dir / "inner");
    ASSERT_TRUE(storage.writeAtomic("ok", Bytes{1}));
    // The last name needs its explicit length: without it the string would end at the NUL and
    // become "nul", a plain name.
    for (std::string bad : {std::string(""), std::string("."), std::string(".."), std::string("a/b"),
                            std::string("../escape"), std::string("/etc/passwd"), std::string("a\\b"),
                            std::string("nul\0x", 5)}) {
        EXPECT_FALSE(FileStorage::isPlainName(bad)) << bad;
        EXPECT_FALSE(storage.writeAtomic(bad, Bytes{1})) << bad;
        EXPECT_NE(storage.read(bad).status, Storage::ReadStatus::Ok) << bad;
        // The source exists, so a missing file cannot be what makes this rename fail.
        EXPECT_FALSE(storage.rename("ok", bad)) << bad;
        EXPECT_FALSE(storage.exists(bad)) << bad;
    }
    EXPECT_FALSE(fs::exists(dir / "escape"));
    EXPECT_EQ(filesIn(dir / "inner"), std::vector<std::string>{"ok"});
    // Bytes outside ASCII are allowed, and leading dots are too, as long as the whole name is not
    // "." or "..".
    EXPECT_TRUE(FileStorage::isPlainName("Murkhold\xE2\x80\x93ver1.0.config"));
    EXPECT_TRUE(FileStorage::isPlainName("..hidden"));
}

TEST_F(FileStorageTest, RenameMovesAFileButNeverReplacesOne) {
    FileStorage storage(dir);
    ASSERT_TRUE(storage.writeAtomic("a", Bytes{1}));
    ASSERT_TRUE(storage.writeAtomic("b", Bytes{2}));
    // A bare POSIX rename would silently replace "b", so both contents are checked after the
    // refusal.
    EXPECT_FALSE(storage.rename("a", "b"));
    EXPECT_EQ(storage.read("a").bytes, Bytes{1});
    EXPECT_EQ(storage.read("b").bytes, Bytes{2});
    EXPECT_TRUE(storage.rename("a", "c"));
    EXPECT_FALSE(storage.exists("a"));
    EXPECT_EQ(storage.read("c").bytes, Bytes{1});
    EXPECT_FALSE(storage.rename("missing", "d"));
}

}  // namespace
}  // namespace mk

// Every file the game reads by name, met with what may stand at that name instead: a link to a
// device that never ends, a FIFO nobody writes to, a directory, a file longer than its limit.
// Each read returns at once, reads nothing past its limit, and ends as a missing file would.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/art/FontLibrary.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/audio/WavInfo.h"
#include "platform/display/Engine.h"
#include "platform/package/PackageLoader.h"
#include "platform/package/PackageSignature.h"
#include "platform/save/FileStorage.h"
#include "shell/LevelLocations.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestPaths.h"

namespace mk {
namespace {

namespace fs = std::filesystem;
using test::HostileKind;

// One kind of file the game reads: where it lies in its folder, the most its reader takes, and
// the read, which checks that the outcome is the one of a missing file.
struct DataFile {
    const char* name;
    const char* fileName;
    uint64_t limitBytes;
    std::function<void(const fs::path& folder)> readAsIfMissing;
};

std::vector<DataFile> dataFiles() {
    return {
        {"SigningKey", "level-signing.pub", kKeyFileBytes,
         [](const fs::path& folder) { EXPECT_EQ(readShippedPublicKey(folder.string()), ""); }},
        {"SoundLength", "snd2.wav", kSoundFileBytes,
         [](const fs::path& folder) {
             EXPECT_FALSE(readWavInfo(folder / "snd2.wav"));
             RecordingAudio audio([] { return 0.0; }, folder);
             EXPECT_EQ(audio.soundMs("snd2"), RecordingAudio::kDefaultChimeMs);
         }},
        {"SoundForTheMixer", "snd2.wav", kSoundFileBytes,
         [](const fs::path& folder) {
             {
                 SdlAudio audio(folder);
                 EXPECT_FALSE(audio.loaded("snd2"));
             }
             // The read runs on a thread SDL did not make, whose data SDL frees only when told.
             SDL_TLSCleanup();
         }},
        {"Save", "MainData", FileStorage::kMaxReadBytes,
         [](const fs::path& folder) {
             // What the save record then does with an unreadable file (sets it aside) is its own.
             FileStorage storage(folder);
             EXPECT_EQ(storage.read("MainData").status, Storage::ReadStatus::Unreadable);
             EXPECT_TRUE(storage.readFirst("MainData", 64).bytes.size() <= 64);
         }},
        {"ShippedPackage", "level3.mkl", LoadLimits{}.maxBytes,
         [](const fs::path& folder) {
             Engine engine{Services{}};
             PackageLoader loader(engine);
             int completions = 0, errors = 0;
             std::string error;
             const std::string file = (folder / "level3.mkl").string();
             loader.load(file, {nullptr, [&](std::vector<uint8_t>) { ++completions; },
                                [&](const std::string& m) { ++errors, error = m; }});
             engine.tick(Engine::kFrameMs);
             EXPECT_EQ(completions, 0);
             EXPECT_EQ(errors, 1);
             EXPECT_EQ(error.rfind(file, 0), 0u) << error;
         }},
        {"Font", "DejaVuSans.ttf", FontLibrary::kFontFileBytes,
         [](const fs::path& folder) {
             // Passed over for the next folder, as a missing file is.
             test::ScopedEnv fonts("MURKHOLD_FONT_DIR", folder.c_str());
             FontLibrary library;
             EXPECT_NE(library.path(false), (folder / "DejaVuSans.ttf").string());
             library.font(false, 12);
         }},
    };
}

struct FileAndKind {
    DataFile file;
    HostileKind kind;
};

void PrintTo(const FileAndKind& c, std::ostream* out) { *out << c.file.name << " as " << test::hostileName(c.kind); }

class DataFileHostile : public ::testing::TestWithParam<FileAndKind> {};

TEST_P(DataFileHostile, IsMetAtOnceWithoutReadingPastItsLimitAndAsIfMissing) {
    const DataFile& file = GetParam().file;
    const HostileKind kind = GetParam().kind;
    test::TempFolder folder;
    const fs::path path = folder.path / file.fileName;
    ASSERT_TRUE(test::makeHostile(kind, path, file.limitBytes));
    const uint64_t before = test::bytesReadByProcess();
    EXPECT_TRUE(test::returnsWithoutWaiting(path, [&] { file.readAsIfMissing(folder.path); }))
        << "the read waited on the FIFO";
    // Room for what the read takes from elsewhere (a font from the next folder).
    constexpr uint64_t kElsewhereBytes = 4u << 20;
    EXPECT_LE(test::bytesReadByProcess() - before, kElsewhereBytes);
}

std::vector<FileAndKind> everyFileAndKind() {
    std::vector<FileAndKind> cases;
    for (const DataFile& file : dataFiles())
        for (HostileKind kind : test::allHostileKinds()) cases.push_back({file, kind});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, DataFileHostile, ::testing::ValuesIn(everyFileAndKind()), [](const auto& info) {
    return std::string(info.param.file.name) + "_" + test::hostileName(info.param.kind);
});

// --- the game itself, started over a data folder with one file replaced ---

// The built data folder, each entry linked, but for `replaced`, left for the test to fill.
void linkDataFolder(const fs::path& to, const fs::path& replaced) {
    const fs::path built = test::builtDataDir();
    for (const char* entry : {"Asset", "fonts", "level-signing.pub"}) fs::create_symlink(built / entry, to / entry);
    fs::create_directories(to / "sounds");
    for (auto& sound : fs::directory_iterator(built / "sounds"))
        fs::create_symlink(sound.path(), to / "sounds" / sound.path().filename());
    fs::remove(to / replaced);
}

struct GameRun {
    bool ended = false;  // false: it was still running after its patience, and was killed
    int exitStatus = -1;
    std::string errors;  // its standard error
    long peakKb = 0;     // its largest resident size
};

// Starts the game headless over `dataRoot` with `script`, by default one that waits for the home
// screen.
GameRun runGame(const fs::path& dataRoot, const fs::path& work, fs::path script = {}) {
    const fs::path errors = work / "stderr.txt", saves = work / "saves";
    if (script.empty()) {
        script = work / "home.mks";
        std::ofstream(script) << "settle\nexpect screen Home_Page\n";
    }
    const std::string game = std::string(test::binaryDir()) + "/bin/murkhold";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("MURKHOLD_DATA_ROOT", dataRoot.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::execl(game.c_str(), game.c_str(), "--headless", "--script", script.c_str(), "--data-dir", saves.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    GameRun run;
    // A hang guard, not a measure: a start-up takes a fraction of a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    struct rusage usage {};
    for (;;) {
        const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            run.ended = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKb = usage.ru_maxrss;
    std::ifstream in(errors);
    run.errors.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

struct StartCase {
    const char* name;
    const char* replaced;  // in the data folder
    HostileKind kind;
    const char* message;   // what standard error says of it
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class GameStartsOver : public ::testing::TestWithParam<StartCase> {};

TEST_P(GameStartsOver, AHostileDataFileAndSaysSo) {
    const StartCase& c = GetParam();
    test::TempFolder data, work;
    linkDataFolder(data.path, c.replaced);
    ASSERT_TRUE(test::makeHostile(c.kind, data.path / c.replaced, 0));
    GameRun run = runGame(data.path, work.path);
    ASSERT_TRUE(run.ended) << "the start-up hung; it said: " << run.errors;
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_NE(run.errors.find((data.path / c.replaced).string() + ": " + c.message), std::string::npos) << run.errors;
    // A start reads a few megabytes of data; a device read to its end would be gigabytes.
    EXPECT_LT(run.peakKb, 2l << 20) << "KiB";
}

INSTANTIATE_TEST_SUITE_P(
    DataFiles, GameStartsOver,
    ::testing::Values(StartCase{"KeyOnTheZeroDevice", "level-signing.pub", HostileKind::ZeroDevice, "not a regular file"},
                      StartCase{"KeyAsAFifo", "level-signing.pub", HostileKind::Fifo, "not a regular file"},
                      StartCase{"SoundAsAFifo", "sounds/snd1.wav", HostileKind::Fifo, "not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The headless driver's script is a file the game reads too: one that is not a regular file is
// refused at once, named, rather than read for ever or waited on.
TEST(HeadlessScript, ThatIsNotARegularFileIsRefusedAndNamed) {
    for (HostileKind kind : {HostileKind::ZeroDevice, HostileKind::Fifo}) {
        test::TempFolder data, work;
        linkDataFolder(data.path, "level-signing.pub");
        const fs::path script = work.path / "script.mks";
        ASSERT_TRUE(test::makeHostile(kind, script, 0));
        GameRun run = runGame(data.path, work.path, script);
        ASSERT_TRUE(run.ended) << "the script's read hung";
        EXPECT_EQ(run.exitStatus, 2) << run.errors;
        EXPECT_NE(run.errors.find(script.string() + ": not a regular file"), std::string::npos) << run.errors;
    }
}

}  // namespace
}  // namespace mk

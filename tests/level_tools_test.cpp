/*
 * Runs the level tools against real files in a temporary folder, along the path a level takes. A
 * room folder is packed into one .mkl file, the publisher copies packed rooms to numbered levels
 * and signs them, and the checker reads the result back. Key files are created and read on the
 * way. The fixture owns the folder and offers helpers that fill it, so a test can spoil one file
 * and look at the message that follows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/package/LevelPackage.h"
#include "platform/package/PackageSignature.h"
#include "platform/package/VerifiedPackageFetch.h"
#include "tools/FileBytes.h"
#include "tools/KeyFiles.h"
#include "tools/LevelPublisher.h"
#include "tools/PackageChecker.h"
#include "tools/RoomPacker.h"

namespace mk::tools {
namespace {

namespace fs = std::filesystem;

// A view, not a copy: the string must outlive the span and stay unchanged while it is used, so
// pass a named string and not a temporary.
std::span<const uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Gives a test an empty folder at root and removes it afterwards. Tests of one process reuse the
// same path one after the other, so nothing may be left open or expected to remain between them.
class LevelToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("mk_tools_test_" + std::to_string(::getpid()));
        // Clears what a killed run with the same process id may have left. A folder that does not
        // exist is no error here.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Creates the folders above the file and replaces a file that is already there, which is how
    // tests spoil one part of a finished room. The stream is a temporary, so the text is flushed
    // and closed before the function returns.
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A room folder as level authors keep it.
    fs::path makeRoom(const std::string& name) {
        fs::path dir = root / "levels" / name;
        write(dir / "room.json", R"({"name":")" + name + R"(","views":[]})");
        // The two pictures state their size in the two accepted ways: door by a viewBox, key by
        // width and height.
        write(dir / "art" / "door.svg", R"(<svg viewBox="0 0 20 40"><rect width="20" height="40"/></svg>)");
        write(dir / "art" / "key.svg", R"(<svg width="8" height="3"/>)");
        // Lies beside art, not in it. The packer test counts its warnings, so this file must not
        // cause one.
        write(dir / "playthrough.txt", "tap side1\n");
        return dir;
    }
    // Packs a new room into root/packed/<name>.mkl, the folder the publisher tests read from. It
    // uses EXPECT because the ASSERT macros need a function that returns void.
    fs::path packRoom(const std::string& name) {
        PackResult packed = packRoomFolder(makeRoom(name));
        EXPECT_TRUE(packed.ok()) << packed.error;
        fs::path out = root / "packed" / (name + ".mkl");
        fs::create_directories(out.parent_path());
        // A result that tests true means that the write failed.
        EXPECT_FALSE(writeFileBytes(out, packed.packageBytes));
        return out;
    }

    fs::path root;
};

TEST_F(LevelToolsTest, PackerTakesRoomAndSvgArtByFileStem) {
    fs::path dir = makeRoom("game1");
    // A file in art that is not an SVG is left out of the package with a warning; it does not make
    // the packing fail.
    write(dir / "art" / "notes.txt", "not art");
    PackResult packed = packRoomFolder(dir);
    ASSERT_TRUE(packed.ok()) << packed.error;
    ParsedPackage parsed = parseLevelPackage(packed.packageBytes);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.package->room.at("name"), "game1");
    ASSERT_EQ(parsed.package->art.size(), 2u);
    EXPECT_TRUE(parsed.package->art.count("door") && parsed.package->art.count("key"));
    // Exactly one, and checked before the list is indexed.
    ASSERT_EQ(packed.warnings.size(), 1u);
    EXPECT_NE(packed.warnings[0].find("notes.txt"), std::string::npos);
    EXPECT_EQ(packRoomFolder(dir).packageBytes, packed.packageBytes);  // reproducible
}

TEST_F(LevelToolsTest, PackerNamesTheFileThatIsWrong) {
    struct Case {
        const char* file;
        const char* text;
        const char* mentions;
    } cases[] = {
        {"room.json", "{\"views\": [", "room.json: not valid JSON"},
        {"room.json", "[]", "room.json: the room must be a JSON object"},
        {"art/door.svg", "<svg><rect/></svg>", "door.svg: the picture has no viewBox"},
    };
    for (const Case& c : cases) {
        // Writes the whole room again, which undoes the damage of the case before. Without it the
        // viewBox case would still have the broken room.json of the earlier ones.
        fs::path dir = makeRoom("game2");
        write(dir / c.file, c.text);
        PackResult packed = packRoomFolder(dir);
        EXPECT_FALSE(packed.ok());
        EXPECT_NE(packed.error.find(c.mentions), std::string::npos) << packed.error;
    }
    // This folder was never made, so the first thing missing is its room.json.
    PackResult missing = packRoomFolder(root / "levels" / "game99");
    EXPECT_NE(missing.error.find("room.json: cannot be opened"), std::string::npos) << missing.error;
}

// The room is order[(level - 1) % 9]. Level 18 gives 17 % 9 = 8, the last room, game10; level 100
// gives 99 % 9 = 0, game1 again. Position and room number differ, since level 3 takes game4.
TEST(RoomOrder, LevelTakesTheRoomAtItsPositionModuloTheCount) {
    const auto order = defaultRoomOrder();
    struct Case {
        int level;
        const char* room;
    } cases[] = {{1, "game1"},  {2, "game2"},   {3, "game4"},  {9, "game10"},
                 {10, "game1"}, {11, "game2"},  {18, "game10"}, {100, "game1"}};
    for (const Case& c : cases) EXPECT_EQ(roomForLevel(order, c.level), c.room) << c.level;
}

TEST_F(LevelToolsTest, PublisherSignsEachLevelForItsNumberAndSkipsMissingRooms) {
    packRoom("game1");
    packRoom("game2");  // the other rooms of the order do not exist yet
    KeyFileResult keys = ensureKeyPair(root / "keys");
    ASSERT_TRUE(keys.ok()) << keys.error;
    std::string error;
    PublishOptions options;
    options.packedRoomsDir = root / "packed";
    options.outputDir = root / "server";
    // Gives an empty result and fills error when the key cannot be read.
    options.secretKeyHex = readSecretKeyFile(root / "keys" / kSecretKeyFileName, &error);
    ASSERT_TRUE(options.secretKeyHex) << error;

    // No level range or room order is set, so the defaults apply: levels 11 to 100 and the nine
    // rooms of the default order.
    PublishReport report = publishLevels(options);
    EXPECT_TRUE(report.ok());
    // Nine rooms in the order less the two that were packed. Missing rooms are warnings, so the
    // report is still ok.
    EXPECT_EQ(report.warnings.size(), 7u);  // one per missing room, not one per level
    // Levels 11..100 with game1 or game2: N-1 mod 9 is 0 or 1.
    std::vector<int> expected;
    // Level 11 gives 10 % 9 = 1, game2; level 19 gives 18 % 9 = 0, game1. The list starts 11, 19,
    // 20, 28, 29 and ends with 100.
    for (int n = 11; n <= 100; ++n)
        if ((n - 1) % 9 <= 1) expected.push_back(n);
    EXPECT_EQ(report.levelsWritten, expected);

    const fs::path level11 = options.outputDir / "level11.mkl";
    std::string bytes = *readFileBytes(level11);
    std::string sig = *readFileBytes(options.outputDir / "level11.mkl.sig");
    // verifyPackage returns nullopt when the signature holds and a problem otherwise, so a result
    // that tests true is a failure.
    EXPECT_EQ(verifyPackage(keys.publicKeyHex, 11, bytesOf(bytes), sig), std::nullopt);
    // Same key, bytes and signature, but another level: the signature covers the level number as
    // well, so a package cannot be passed off as a different level.
    EXPECT_TRUE(verifyPackage(keys.publicKeyHex, 19, bytesOf(bytes), sig));
    EXPECT_EQ(parseLevelPackage(bytes).package->room.at("name"), "game2");
    EXPECT_FALSE(fs::exists(options.outputDir / "level12.mkl"));  // game4 is missing

    // With a public key set, the checker also verifies the .sig file beside the package, for the
    // level number in the file name. An empty list means that it found no problem.
    CheckOptions check;
    check.publicKeyHex = keys.publicKeyHex;
    EXPECT_TRUE(checkPackageFile(level11, check).empty());
    // The same bytes under another level's name fail the check.
    fs::copy_file(level11, options.outputDir / "level19.mkl", fs::copy_options::overwrite_existing);
    // level19.mkl was published from game1, and its .sig is still the one made then. The copy put
    // game2's bytes under that name, so the signature no longer matches.
    auto problems = checkPackageFile(options.outputDir / "level19.mkl", check);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("level19.mkl.sig: signature: does not match"), std::string::npos) << problems[0];
}

// The game reads a signature file only up to VerifiedPackageFetch::kMaxSignatureBytes: one the
// game would refuse for its length is refused by the checker too, however sound its digits.
TEST_F(LevelToolsTest, CheckerRefusesASignatureFileLongerThanTheGameReads) {
    // The checker takes the level number from the file name, so the packed room has to be called
    // level11.mkl to agree with the number signed below.
    const fs::path level = packRoom("game1").parent_path() / "level11.mkl";
    fs::rename(root / "packed" / "game1.mkl", level);
    auto keys = generateSigningKeyPair();
    ASSERT_TRUE(keys);
    const std::string bytes = *readFileBytes(level);
    auto signature = signPackage(keys->secretKeyHex, 11, bytesOf(bytes));
    ASSERT_TRUE(signature);
    CheckOptions check;
    check.publicKeyHex = keys->publicKeyHex;
    // A line end after the digits is accepted.
    write(fs::path(level.string() + ".sig"), *signature + "\n");
    EXPECT_TRUE(checkPackageFile(level, check).empty());
    // As many spaces as the limit itself, on top of the digits, put the file over the limit
    // whatever the length of a signature. The digits are unchanged, so length is the one reason to
    // refuse it.
    write(fs::path(level.string() + ".sig"),
          *signature + std::string(VerifiedPackageFetch::kMaxSignatureBytes, ' ') + "\n");
    auto problems = checkPackageFile(level, check);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("level11.mkl.sig: "), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("over the limit of " + std::to_string(VerifiedPackageFetch::kMaxSignatureBytes)),
              std::string::npos)
        << problems[0];
}

TEST_F(LevelToolsTest, PublisherRefusesABrokenPackedRoom) {
    // Has the right format but stops there, so the first thing the parser misses is the version.
    write(root / "packed" / "game1.mkl", "{\"format\":\"murkhold-level\"}");
    PublishOptions options;
    options.packedRoomsDir = root / "packed";
    options.outputDir = root / "server";
    options.roomOrder = {"game1"};
    // One room and one level, so the broken package is met once and gives one error.
    options.firstLevel = options.lastLevel = 11;
    PublishReport report = publishLevels(options);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("game1.mkl: package: \"version\" is missing"), std::string::npos);
    EXPECT_TRUE(report.levelsWritten.empty());
}

TEST_F(LevelToolsTest, CheckerReportsFileElementAndProblem) {
    // door states no size and must be reported. key has a viewBox in single quotes, which counts
    // like one in double quotes.
    write(root / "level5.mkl",
          R"({"format":"murkhold-level","version":1,"room":{},"art":{"door":"<svg/>","key":"<svg viewBox='0 0 1 1'/>"}})");
    // Without options no signature is asked for: the absent level5.mkl.sig is not reported.
    auto problems = checkPackageFile(root / "level5.mkl");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], (root / "level5.mkl").string() + ": art \"door\": the picture has no viewBox and no width and height");
    // Digits must stand between "level" and ".mkl"; other names give no level.
    EXPECT_EQ(levelFromFileName("level42.mkl"), 42);
    EXPECT_EQ(levelFromFileName("level.mkl"), std::nullopt);
    EXPECT_EQ(levelFromFileName("game1.mkl"), std::nullopt);
}

// What the checker and the packer are pointed at by mistake is refused at once: a FIFO is never
// waited on, a device never read to its end, and an art file over its limit never read at all.
TEST_F(LevelToolsTest, ToolsRefuseWhatIsNoPackageFileAtOnce) {
    // The name is that of a proper level, so the refusal can only come from the kind of file. A
    // plain open for reading would wait here until some writer came.
    const fs::path fifo = root / "level7.mkl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& file : {fifo, fs::path("/dev/zero"), root}) {
        auto problems = checkPackageFile(file);
        ASSERT_EQ(problems.size(), 1u) << file;
        EXPECT_EQ(problems[0], file.string() + ": not a regular file");
    }
    const fs::path dir = makeRoom("huge");
    const fs::path art = dir / "art" / "sky.svg";
    { std::ofstream(art) << "<svg viewBox='0 0 1 1'/>"; }
    // 64 << 30 is 68,719,476,736, the size the message below must name. The uintmax_t keeps the
    // shift in 64 bits, where an int would overflow.
    fs::resize_file(art, uintmax_t{64} << 30);  // sparse: 64 GB claimed, nothing on disk
    PackResult packed = packRoomFolder(dir);
    EXPECT_EQ(packed.error, art.string() + ": art \"sky\": 68719476736 bytes of SVG, over the limit of 524288 bytes "
                                           "per art entry");
}

TEST_F(LevelToolsTest, RoomChecksSeeTheArtIdsAndEveryProblemIsListed) {
    // A room check gets the room, the art of the package by id and the name to put before its
    // messages. It returns its problems as a list, and an empty list would accept the room.
    RoomProblems needsWindow = [](const nlohmann::json&, const ArtWeights& art, const std::string& file) {
        std::vector<std::string> problems;
        if (!art.count("window")) problems.push_back(file + ": art \"window\" is named but not in the package");
        problems.push_back(file + ": views: empty");
        return problems;
    };
    PackResult packed = packRoomFolder(makeRoom("game4"), needsWindow);
    EXPECT_FALSE(packed.ok());
    // The packer has a single error text, so it joins the problems with line ends. The checker
    // below returns them as separate entries.
    EXPECT_NE(packed.error.find("room.json: art \"window\""), std::string::npos) << packed.error;
    EXPECT_NE(packed.error.find("\n"), std::string::npos) << packed.error;

    CheckOptions check;
    check.roomProblems = needsWindow;
    // packRoom packs without the room check, so the package gets written and the checker is the
    // first to see the two problems.
    auto problems = checkPackageFile(packRoom("game5"), check);
    EXPECT_EQ(problems.size(), 2u);
}

TEST_F(LevelToolsTest, KeyPairIsKeptAcrossRunsUnlessReplaced) {
    // The order of these calls is the test: the first creates the pair, the second must find and
    // keep it, the third must overwrite it. Keeping it matters because packages signed with the
    // old key do not verify against a new public key.
    KeyFileResult first = ensureKeyPair(root / "keys");
    KeyFileResult again = ensureKeyPair(root / "keys");
    KeyFileResult replaced = ensureKeyPair(root / "keys", /*replace=*/true);
    ASSERT_TRUE(first.ok() && again.ok() && replaced.ok());
    EXPECT_TRUE(first.created);
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.publicKeyHex, first.publicKeyHex);
    EXPECT_NE(replaced.publicKeyHex, first.publicKeyHex);
    auto perms = fs::status(root / "keys" / kSecretKeyFileName).permissions();
    // Nobody but the owner may read, write or run the secret key file, and this must hold after a
    // replacement too.
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    // The public key file follows the replacement; it holds the hex digits and one line end.
    EXPECT_EQ(*readFileBytes(root / "keys" / kPublicKeyFileName), replaced.publicKeyHex + "\n");
}

}  // namespace
}  // namespace mk::tools

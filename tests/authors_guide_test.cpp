// levels/README.md, the level authors' guide, held to the code it describes: it names every key
// and value the room reader and the clip kinds take and gives every kind a section, and its
// worked room is the fixture room that the reader and mkcheck accept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "runtime/kinds/ClipKind.h"
#include "support/TestPaths.h"
#include "tools/FileBytes.h"
#include "tools/PackageChecker.h"
#include "tools/RoomCheck.h"
#include "tools/RoomPacker.h"

namespace mk {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

fs::path checkout() { return fs::path(test::sourceDir()).parent_path(); }
fs::path workedRoomDir() { return fs::path(test::sourceDir()) / "fixtures/rooms/worked_example"; }

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string guide() { return readText(checkout() / "levels/README.md"); }

// The files that read a room description: every key, kind option and fixed value an author
// writes is a string literal in one of them.
std::vector<fs::path> readerSources() {
    std::vector<fs::path> files;
    for (const char* f : {"RoomDescription.cpp", "RoomValidator.cpp", "RoomBudget.cpp", "SymbolBuilder.cpp",
                          "SymbolPaths.cpp", "Effects.cpp", "RoomContext.cpp", "RoomContext.h"})
        files.push_back(checkout() / "runtime" / f);
    for (auto& entry : fs::directory_iterator(checkout() / "runtime/kinds")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The contents of the string literals of C++ source, comments, character literals and include
// lines left out; escapes are kept as written, so a literal holding quotes is no name.
std::vector<std::string> stringLiterals(const std::string& src) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < src.size()) {
        if (src.compare(i, 2, "//") == 0 || src.compare(i, 8, "#include") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i);
            if (i == std::string::npos) break;
            i += 2;
        } else if (src.compare(i, 2, "R\"") == 0) {
            size_t open = src.find('(', i);
            std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            size_t end = src.find(close, open);
            out.push_back(src.substr(open + 1, end - open - 1));
            i = end + close.size();
        } else if (src[i] == '\'' && i > 0 && std::isalnum(static_cast<unsigned char>(src[i - 1]))) {
            ++i;  // a digit separator (1'000)
        } else if (src[i] == '"' || src[i] == '\'') {
            const char quote = src[i];
            std::string text;
            for (++i; i < src.size() && src[i] != quote; ++i) {
                if (src[i] == '\\') text += src[i++];
                text += src[i];
            }
            ++i;
            if (quote == '"') out.push_back(text);
        } else {
            ++i;
        }
    }
    return out;
}

// Literals shaped like names that are not the author's to write.
const std::map<std::string, std::string>& notAuthorsNames() {
    static const std::map<std::string, std::string> names = {
        {"a", "stem of the tile names a1 .. aN"},
        {"img", "stem of the view labels img1 .. imgN"},
        {"mc/", "stem of the tile paths mc/a1 .. mc/aN"},
        {"mc/N", "stem of the card paths mc/N1 .. mc/N2P"},
        {"cont", "the memory board's own state field"},
        {"st", "the memory board's own state field"},
        {"st1", "the memory board's own state field"},
        {"child", "a word of a message"},
        {"key", "a word of a message"},
        {"unreadable", "a word of a message"},
    };
    return names;
}

// Every literal of the reader that reads as a name: keys, kinds, values, fixed child names.
std::map<std::string, std::set<std::string>> namesTheReaderTakes() {
    static const std::regex nameLike("[A-Za-z_$][A-Za-z0-9_$/]*");
    std::map<std::string, std::set<std::string>> names;  // name -> the files it is in
    for (const fs::path& file : readerSources()) {
        if (!fs::exists(file)) ADD_FAILURE() << file << " is gone: list the file that reads its keys now";
        for (const std::string& s : stringLiterals(readText(file)))
            if (std::regex_match(s, nameLike) && !notAuthorsNames().count(s))
                names[s].insert(file.filename().string());
    }
    return names;
}

// The text of every `code span` outside the fenced blocks.
std::set<std::string> codeSpans(const std::string& markdown) {
    std::set<std::string> spans;
    std::istringstream lines(markdown);
    std::string line;
    bool fenced = false;
    while (std::getline(lines, line)) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (fenced) continue;
        for (size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open)) {
            size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            spans.insert(line.substr(open + 1, close - open - 1));
            open = close + 1;
        }
    }
    return spans;
}

// The fenced ```json blocks of the section under `heading`, each read as an object: a block of
// members ("views": [...]) is read as the object they would make.
std::vector<json> jsonBlocksUnder(const std::string& markdown, const std::string& heading) {
    std::vector<json> blocks;
    std::istringstream lines(markdown);
    std::string line, block;
    bool inSection = false, inBlock = false;
    while (std::getline(lines, line)) {
        if (!inBlock && line.rfind("## ", 0) == 0) inSection = line == heading;
        if (!inSection) continue;
        if (!inBlock && line == "```json") {
            inBlock = true;
            block.clear();
        } else if (inBlock && line == "```") {
            inBlock = false;
            size_t first = block.find_first_not_of(" \n");
            bool members = first != std::string::npos && block[first] == '"';
            blocks.push_back(json::parse(members ? "{" + block + "}" : block, nullptr, false));
        } else if (inBlock) {
            block += line + "\n";
        }
    }
    return blocks;
}

TEST(AuthorsGuide, NamesEveryKeyAndValueTheRoomReaderTakes) {
    const std::set<std::string> spans = codeSpans(guide());
    auto names = namesTheReaderTakes();
    ASSERT_GT(names.size(), 100u) << "the reader's sources were not found or not read";
    for (const char* sample : {"dropRules", "hideWhen", "pickUps", "frameFlag", "hideWhenTaken", "$dropped", "hit"})
        EXPECT_TRUE(names.count(sample)) << sample << " should be among the reader's names";
    std::string missing;
    for (auto& [name, files] : names)
        if (!spans.count(name)) {
            missing += "\n  `" + name + "` (";
            for (auto& f : files) missing += (f == *files.begin() ? "" : ", ") + f;
            missing += ")";
        }
    EXPECT_TRUE(missing.empty()) << "levels/README.md does not name in backticks:" << missing;
}

TEST(AuthorsGuide, GivesEveryClipKindASectionOfItsOwn) {
    const std::string text = guide();
    const std::vector<std::string> kinds = ClipKindRegistry::builtin().names();
    ASSERT_GE(kinds.size(), 19u);
    for (const std::string& kind : kinds)
        EXPECT_NE(text.find("\n### `" + kind + "`\n"), std::string::npos)
            << "levels/README.md has no section \"### `" << kind << "`\"";
}

TEST(AuthorsGuide, WorkedRoomIsTheFixtureRoomWhole) {
    const json room = json::parse(readText(workedRoomDir() / "room.json"));
    const std::vector<json> blocks = jsonBlocksUnder(guide(), "## A worked room");
    ASSERT_FALSE(blocks.empty()) << "no ```json block under \"## A worked room\"";
    std::set<std::string> shown;
    for (size_t i = 0; i < blocks.size(); ++i) {
        ASSERT_TRUE(blocks[i].is_object()) << "block " << i + 1 << " is no JSON object or list of members";
        for (auto& [key, value] : blocks[i].items()) {
            EXPECT_TRUE(room.contains(key)) << "block " << i + 1 << ": the room has no " << key;
            EXPECT_EQ(value, room.value(key, json())) << "block " << i + 1 << ": " << key << " differs from the fixture";
            shown.insert(key);
        }
    }
    for (auto& [key, value] : room.items())
        EXPECT_TRUE(key[0] == '_' || shown.count(key)) << "the guide leaves out the room's " << key;
}

TEST(AuthorsGuide, WorkedRoomPassesTheRoomReaderAndMkcheck) {
    tools::PackResult packed = tools::packRoomFolder(workedRoomDir(), tools::runtimeRoomProblems());
    ASSERT_TRUE(packed.ok()) << packed.error;
    EXPECT_TRUE(packed.warnings.empty()) << packed.warnings.front();

    const fs::path file = fs::temp_directory_path() / ("mk_worked_room_" + std::to_string(::getpid()) + ".mkl");
    ASSERT_FALSE(tools::writeFileBytes(file, packed.packageBytes));
    tools::CheckOptions options;
    options.roomProblems = tools::runtimeRoomProblems();
    const std::vector<std::string> problems = tools::checkPackageFile(file, options);
    fs::remove(file);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace mk

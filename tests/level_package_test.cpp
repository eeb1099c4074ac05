/*
 * Packs a level with serializeLevelPackage, reads it back with parseLevelPackage and compares,
 * then feeds the parser damaged or incomplete texts. A result is judged by ok(), and on failure by
 * its error text, which the tests match by a telling fragment or in full. The damaged texts run as
 * one parameterized suite, and most of them are built on a shared, deliberately unfinished
 * opening. The remaining tests cover the optional room validator, the length of error messages and
 * the file name of a level.
 */
#include "platform/package/LevelPackage.h"

#include <gtest/gtest.h>

#include "platform/package/Version.h"

namespace mk {
namespace {

// The art texts hold double quotes and slashes, so an equal result also shows that SVG text is
// escaped on the way out and restored on the way in.
TEST(LevelPackage, WhatIsPackedReadsBackTheSame) {
    LevelPackage package;
    package.room = {{"views", {{{"name", "side1"}}}}};
    package.art = {{"door", "<svg viewBox=\"0 0 10 10\"/>"}, {"key", "<svg width=\"4\" height=\"2\"/>"}};
    ParsedPackage parsed = parseLevelPackage(serializeLevelPackage(package));
    // ASSERT rather than EXPECT, because the next lines dereference parsed.package.
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.package->room, package.room);
    EXPECT_EQ(parsed.package->art, package.art);
}

TEST(LevelPackage, PackingIsReproducible) {
    LevelPackage a, b;
    // Both rooms hold the same two keys, inserted in opposite order. The packed text must depend
    // on the content alone, or packing one room twice could give different bytes and so different
    // signatures.
    a.room = {{"b", 1}, {"a", 2}};
    b.room = {{"a", 2}, {"b", 1}};
    a.art = b.art = {{"x", "<svg/>"}};
    EXPECT_EQ(serializeLevelPackage(a), serializeLevelPackage(b));
}

// One text that must be refused. The name becomes the suffix of the test's name, so googletest
// needs it unique and free of spaces and punctuation. errorMentions is a fragment of the message,
// not the whole of it.
struct BadPackage {
    const char* name;
    std::string text;
    const char* errorMentions;
};

class LevelPackageRejects : public ::testing::TestWithParam<BadPackage> {};

TEST_P(LevelPackageRejects, WithAMessageNamingWhatIsWrong) {
    // No validator is passed, so a refusal here comes from the parser's own checks.
    ParsedPackage parsed = parseLevelPackage(GetParam().text);
    EXPECT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error.find(GetParam().errorMentions), std::string::npos) << parsed.error;
}

// Right format and version, left open after a comma: a case appends the remaining members and the
// closing brace. Appending "art":{}} therefore gives a document whose one mistake is the absent
// room.
const std::string kGoodHead = R"({"format":"murkhold-level","version":1,)";

// A case should break one thing, so that its message can be tied to that mistake. The early cases
// are no JSON document at all; the later ones parse, but a member is absent, of the wrong kind or
// of the wrong value. InvalidUtf8 is an ordinary literal because a raw one would not turn \xff
// into a single byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelPackageRejects,
    ::testing::Values(
        BadPackage{"Empty", "", "empty"},
        BadPackage{"NotJson", "PK\x03\x04 zip bytes", "not a JSON document"},
        BadPackage{"Truncated", kGoodHead + R"("room":{"views":[)", "not a JSON document"},
        BadPackage{"TrailingGarbage", kGoodHead + R"("room":{},"art":{}} extra)", "not a JSON document"},
        BadPackage{"InvalidUtf8", kGoodHead + "\"room\":{\"n\":\"\xff\"},\"art\":{}}", "not a JSON document"},
        BadPackage{"NotAnObject", "[1,2]", "array, not an object"},
        BadPackage{"NoFormat", R"({"version":1,"room":{},"art":{}})", "\"format\" is missing"},
        BadPackage{"OtherFormat", R"({"format":"zip","version":1,"room":{},"art":{}})", "\"format\" is \"zip\""},
        BadPackage{"NoVersion", R"({"format":"murkhold-level","room":{},"art":{}})", "\"version\" is missing"},
        BadPackage{"NewerVersion", R"({"format":"murkhold-level","version":2,"room":{},"art":{}})", "reads version 1"},
        BadPackage{"VersionAsText", R"({"format":"murkhold-level","version":"1","room":{},"art":{}})", "\"version\""},
        BadPackage{"NoRoom", kGoodHead + R"("art":{}})", "\"room\" is missing"},
        BadPackage{"RoomNotObject", kGoodHead + R"("room":[],"art":{}})", "\"room\" is array"},
        BadPackage{"NoArt", kGoodHead + R"("room":{}})", "\"art\" is missing"},
        BadPackage{"ArtNotObject", kGoodHead + R"("room":{},"art":"<svg/>"})", "\"art\" is string"},
        BadPackage{"ArtNotText", kGoodHead + R"("room":{},"art":{"door":42}})", "art \"door\" is number"},
        BadPackage{"ArtEmptyId", kGoodHead + R"("room":{},"art":{"":"<svg/>"}})", "empty id"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelPackage, RoomValidatorDecidesAndItsReasonIsPassedOn) {
    // Serves all three validators: "views" is there but empty, which the first one rejects, and
    // "hotspots" is absent, which makes the second one throw.
    const std::string text = kGoodHead + R"("room":{"views":[]},"art":{}})";
    // A validator returns nullopt to accept the room or a reason to reject it. The parser puts
    // "room: " before that reason.
    RoomValidator rejectEmpty = [](const nlohmann::json& room) -> std::optional<std::string> {
        if (room.at("views").empty()) return "views: a room needs at least one view";
        return std::nullopt;
    };
    ParsedPackage parsed = parseLevelPackage(text, rejectEmpty);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error, "room: views: a room needs at least one view");

    // A validator that throws (here: a missing key) rejects the package instead of crashing.
    RoomValidator throwing = [](const nlohmann::json& room) -> std::optional<std::string> {
        // at() on a const json throws for a missing key, where operator[] would have no defined
        // result.
        room.at("hotspots");
        return std::nullopt;
    };
    EXPECT_FALSE(parseLevelPackage(text, throwing).ok());
    // Nor does one that throws something that is not an exception class.
    RoomValidator throwingAnInt = [](const nlohmann::json&) -> std::optional<std::string> { throw 7; };
    // An int does not derive from std::exception, so a handler for that class alone would let it
    // escape from the parser.
    EXPECT_FALSE(parseLevelPackage(text, throwingAnInt).ok());
}

// A wrong value is named by its kind, or cut short, never written out: a value of megabytes or
// thousands of levels deep (within the nesting budget) makes a message of a few dozen bytes.
TEST(LevelPackage, WrongFormatOrVersionValuesAreNamedNotWrittenOut) {
    // Builds [0,0,...] with 200,001 zeros, 400,003 bytes in all.
    std::string longList = "[0";
    for (int i = 0; i < 200'000; ++i) longList += ",0";
    longList += "]";
    // Sixty lists, one inside the other, with brackets that match, so the text is still valid
    // JSON.
    const std::string nested = std::string(60, '[') + std::string(60, ']');
    const std::string longText = "\"" + std::string(1 << 20, 'z') + "\"";
    // Both values are pasted into the document as raw JSON, which is why the strings carry their
    // own escaped quotes. The last case is well-formed JSON too, but its number is too large for a
    // double and the parser refuses the document as a whole.
    struct Case {
        std::string format, version;
        const char* mentions;
    } cases[] = {
        {longList, "1", "\"format\" is a list, expected"},
        {nested, "1", "\"format\" is a list, expected"},
        {longText, "1", "\"format\" is \"zzzz"},
        {"{\"a\":" + nested + "}", "1", "\"format\" is an object"},
        {"\"murkhold-level\"", nested, "\"version\" is a list"},
        {"\"murkhold-level\"", longText, "\"version\" is \"zzzz"},
        {"\"murkhold-level\"", "1e999999", "not a JSON document"},
    };
    for (const Case& c : cases) {
        const std::string text = "{\"format\":" + c.format + ",\"version\":" + c.version + ",\"room\":{},\"art\":{}}";
        ParsedPackage parsed = parseLevelPackage(text);
        ASSERT_FALSE(parsed.ok());
        // The message is cut to 200 bytes in the output, so a failure here does not flood the log
        // with the very value under test.
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error.substr(0, 200);
        EXPECT_LT(parsed.error.size(), 160u) << parsed.error.substr(0, 200);
    }
}

// The number is written without leading zeros.
TEST(LevelPackage, FileNameOfALevel) {
    EXPECT_EQ(levelPackageFileName(7), "level7.mkl");
    EXPECT_EQ(levelPackageFileName(100), "level100.mkl");
}

}  // namespace
}  // namespace mk

/*
 * Pins down how AMF3 values turn into bytes and back, mostly against byte sequences written out by
 * hand so that an encoder and decoder sharing one mistake cannot agree unnoticed. One table of
 * fixed encodings drives both directions; further tests feed the decoder forms such as string,
 * traits and object references. The rest cover refusal: malformed input must give an error with a
 * text and an offset, and Limits must bound depth, input size and the cost of copies. A seeded
 * random run closes the gaps between the hand-made cases.
 */
#include "platform/save/Amf3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace mk::amf3 {
namespace {

using Bytes = std::vector<uint8_t>;

// Lets a case spell an object as a brace list. The order of the list matters: the byte tables
// expect members to be written in that order.
Value obj(std::vector<Member> members) { return Value::object(std::move(members)); }

// The name is printed on failure, the only way to tell which row of a loop went wrong.
struct Case {
    const char* name;
    Value value;
    Bytes bytes;
};

// Values whose encoding is fixed by the format: encoding gives the bytes, decoding the value.
std::vector<Case> canonicalCases() {
    // Integers sit on both sides of each length change. Bytes carry seven bits under a
    // continuation bit, but a fourth byte carries eight: 0x200000 has only bit 21 set, which falls
    // in the second group as 0x40, giving 80 C0 80 00. Negatives are 29-bit two's complement, so
    // -1 is FF FF FF FF. Lengths are shifted left by one with the low bit set for inline data:
    // "abc" has header 3 * 2 + 1 = 07, an array of two has 05.
    return {
        {"undefined", Value(), {0x00}},
        {"null", Value::null(), {0x01}},
        {"false", Value::boolean(false), {0x02}},
        {"true", Value::boolean(true), {0x03}},
        {"int 0", Value::integer(0), {0x04, 0x00}},
        {"int 0x7F", Value::integer(0x7F), {0x04, 0x7F}},
        {"int 0x80", Value::integer(0x80), {0x04, 0x81, 0x00}},
        {"int 0x3FFF", Value::integer(0x3FFF), {0x04, 0xFF, 0x7F}},
        {"int 0x4000", Value::integer(0x4000), {0x04, 0x81, 0x80, 0x00}},
        {"int 0x1FFFFF", Value::integer(0x1FFFFF), {0x04, 0xFF, 0xFF, 0x7F}},
        {"int 0x200000", Value::integer(0x200000), {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"int 0xFFFFFFF", Value::integer(0xFFFFFFF), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"int -1", Value::integer(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"int -2", Value::integer(-2), {0x04, 0xFF, 0xFF, 0xFF, 0xFE}},
        {"int -2^28", Value::integer(-(1 << 28)), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"double 1.5", Value::number(1.5), {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"double -0", Value::number(-0.0), {0x05, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {"double ms time", Value::number(1700000000000.5), {0x05, 0x42, 0x78, 0xBC, 0xFE, 0x56, 0x80, 0x08, 0x00}},
        {"empty string", Value::string(""), {0x06, 0x01}},
        {"string", Value::string("abc"), {0x06, 0x07, 'a', 'b', 'c'}},
        {"utf-8 string", Value::string("a\xE2\x80\x93"), {0x06, 0x09, 'a', 0xE2, 0x80, 0x93}},
        {"empty object", obj({}), {0x0A, 0x0B, 0x01, 0x01}},
        {"object",
         obj({{"x", Value::integer(1)}, {"y", Value::boolean(true)}}),
         {0x0A, 0x0B, 0x01, 0x03, 'x', 0x04, 0x01, 0x03, 'y', 0x03, 0x01}},
        {"nested object",
         obj({{"o", obj({{"n", Value::null()}})}}),
         {0x0A, 0x0B, 0x01, 0x03, 'o', 0x0A, 0x0B, 0x01, 0x03, 'n', 0x01, 0x01, 0x01}},
        {"array", Value::array({Value::integer(1), Value::boolean(false)}), {0x09, 0x05, 0x01, 0x04, 0x01, 0x02}},
    };
}

TEST(Amf3, CanonicalValuesEncodeToTheirBytes) {
    for (const Case& c : canonicalCases()) EXPECT_EQ(encode(c.value), c.bytes) << c.name;
}

TEST(Amf3, CanonicalBytesDecodeToTheirValues) {
    for (const Case& c : canonicalCases()) {
        DecodeResult r = decode(c.bytes);
        // Must be an ASSERT, as the next line dereferences the value. It also ends the test, so
        // rows after a failing one are not tried.
        ASSERT_TRUE(r) << c.name << ": " << r.error.what;
        EXPECT_EQ(*r.value, c.value) << c.name;
    }
}

TEST(Amf3, IntegersOutsideTwentyNineBitsAreWrittenAsDoubles) {
    struct Overflow {
        int32_t i;
        Bytes bytes;
    };
    // The first two rows are the nearest integers outside the range -2^28 to 2^28 - 1; the last
    // two are the ends of int32_t.
    const Overflow cases[] = {
        {1 << 28, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {-(1 << 28) - 1, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
        {std::numeric_limits<int32_t>::max(), {0x05, 0x41, 0xDF, 0xFF, 0xFF, 0xFF, 0xC0, 0, 0}},
        {std::numeric_limits<int32_t>::min(), {0x05, 0xC1, 0xE0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Overflow& c : cases) {
        EXPECT_EQ(encode(Value::integer(c.i)), c.bytes) << c.i;
        DecodeResult r = decode(c.bytes);
        ASSERT_TRUE(r);
        // Marker 05 carries a double, so the result is read as a number. The comparison can be
        // exact because a double holds every int32_t without rounding.
        EXPECT_EQ(r.value->asNumber(), static_cast<double>(c.i));
    }
}

TEST(Amf3, NonFiniteDoublesRoundTrip) {
    for (double d : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        DecodeResult r = decode(encode(Value::number(d)));
        ASSERT_TRUE(r);
        // For NaN this needs Value's equality to count two NaNs as equal, unlike == on plain
        // doubles.
        EXPECT_EQ(*r.value, Value::number(d));
    }
}

TEST(Amf3, StringReferencesReadEarlierStrings) {
    // Key "a" enters the table at 0; the value 06 00 refers to it.
    DecodeResult r = decode(Bytes{0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x00, 0x01});
    ASSERT_TRUE(r) << r.error.what;
    EXPECT_EQ(*r.value, obj({{"a", Value::string("a")}}));
}

// Reference 02 has its low bit clear, so it means index 1. Were the empty string entered, index 1
// would be "" and b would get the wrong value.
TEST(Amf3, EmptyStringIsNeverEnteredInTheTable) {
    // "a" is entry 0, the empty value is skipped, so "b" is entry 1.
    DecodeResult r = decode(Bytes{0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x01, 0x03, 'b', 0x06, 0x02, 0x01});
    ASSERT_TRUE(r) << r.error.what;
    EXPECT_EQ(*r.value, obj({{"a", Value::string("")}, {"b", Value::string("b")}}));
}

// The array takes an object index too, which is why the first object inside it is 1, not 0. Header
// 01 is an inline object with bit 1 clear: its traits come from the table, at index 0.
TEST(Amf3, TraitsAndObjectReferencesAreFollowed) {
    // An array (object 0) of an object (object 1), a second object reusing traits 0 (header 01),
    // and a reference to object 1 (header 02).
    Bytes bytes{0x09, 0x07, 0x01,                                //
                0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01,  //
                0x0A, 0x01, 0x03, 'b', 0x04, 0x02, 0x01,        //
                0x0A, 0x02};
    DecodeResult r = decode(bytes);
    ASSERT_TRUE(r) << r.error.what;
    Value a = obj({{"a", Value::integer(1)}});
    EXPECT_EQ(*r.value, Value::array({a, obj({{"b", Value::integer(2)}}), a}));
}

// 0x1B is binary 11011: the count sits above the four flag bits, 0x1B >> 4 = 1. The sealed name
// comes before its value, and dynamic pairs follow until the empty key 01.
TEST(Amf3, SealedMembersOfAnAnonymousObjectBecomeKeys) {
    // Header 0x1B: inline, one sealed member, dynamic.
    DecodeResult r = decode(Bytes{0x0A, 0x1B, 0x01, 0x03, 's', 0x04, 0x05, 0x03, 'd', 0x02, 0x01});
    ASSERT_TRUE(r) << r.error.what;
    EXPECT_EQ(*r.value, obj({{"s", Value::integer(5)}, {"d", Value::boolean(false)}}));
}

// The third key is the byte 00, a reference to string 0, so the repeat of "a" is also found when
// it is not spelled out.
TEST(Amf3, RepeatedKeyKeepsItsPlaceAndTakesTheLastValue) {
    DecodeResult r = decode(Bytes{0x0A, 0x0B, 0x01, 0x03, 'a', 0x02, 0x03, 'b', 0x02, 0x00, 0x03, 0x01});
    ASSERT_TRUE(r) << r.error.what;
    EXPECT_EQ(*r.value, obj({{"a", Value::boolean(true)}, {"b", Value::boolean(false)}}));
}

TEST(Amf3, HostileInputsAreRefusedQuietly) {
    struct Hostile {
        const char* name;
        Bytes bytes;
    };
    // Large counts come in very few bytes: FF FF FF FF as a string header means a length of 2^28 -
    // 1, and A0 03 reads as 0x1003, which is 0x1003 >> 4 = 256 sealed members.
    const Hostile cases[] = {
        {"empty input", {}},
        {"integer without bytes", {0x04}},
        {"unfinished U29", {0x04, 0x81, 0x80, 0x80}},
        {"short double", {0x05, 0x3F, 0xF8, 0x00}},
        {"string longer than the input", {0x06, 0x07, 'a'}},
        {"string length near 2^28", {0x06, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"string reference into an empty table", {0x06, 0x00}},
        {"string reference past the table", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x02, 0x01}},
        {"object without its end", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01}},
        {"object cut after a key", {0x0A, 0x0B, 0x01, 0x03, 'a'}},
        {"object cut in its header", {0x0A}},
        {"typed object", {0x0A, 0x0B, 0x07, 'F', 'o', 'o', 0x01}},
        {"typed object by string reference", {0x09, 0x01, 0x03, 'F', 0x0A, 0x0B, 0x00, 0x01, 0x01}},
        {"externalizable object", {0x0A, 0x07, 0x01, 0x01}},
        {"traits reference into an empty table", {0x0A, 0x01, 0x01}},
        {"object reference into an empty table", {0x0A, 0x00}},
        {"object referring to itself", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01}},
        {"array referring to itself", {0x09, 0x03, 0x01, 0x09, 0x00}},
        {"array longer than the input", {0x09, 0xFF, 0xFF, 0xFF, 0x7F, 0x01}},
        {"sealed members longer than the input", {0x0A, 0xA0, 0x03, 0x01}},
        {"date", {0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"xml", {0x0B, 0x01}},
        {"byte array", {0x0C, 0x01}},
        {"dictionary", {0x11, 0x01, 0x00}},
        {"unknown marker", {0xFF}},
        {"bytes after the value", {0x01, 0x01}},
    };
    for (const Hostile& c : cases) {
        DecodeResult r = decode(c.bytes);
        EXPECT_FALSE(r) << c.name;
        EXPECT_FALSE(r.error.what.empty()) << c.name;
        // An offset equal to the size is allowed, since input may fail right at its end; for empty
        // input only 0 passes.
        EXPECT_LE(r.error.offset, c.bytes.size()) << c.name;
    }
}

TEST(Amf3, NestingDeeperThanTheLimitIsRefused) {
    auto nested = [](int depth) {
        Bytes b;
        // 09 03 01 opens an array of one element with no named part; the final null fills the
        // innermost one. That null does not count as a level, so exactly maxDepth arrays still
        // decode.
        for (int i = 0; i < depth; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
        b.push_back(0x01);
        return b;
    };
    Limits limits;
    EXPECT_TRUE(decode(nested(limits.maxDepth), limits));
    EXPECT_FALSE(decode(nested(limits.maxDepth + 1), limits));
}

TEST(Amf3, InputLargerThanTheLimitIsRefused) {
    Limits limits;
    limits.maxInputBytes = 16;
    // 0x21 is 16 * 2 + 1, a string of 16 bytes. With its two leading bytes the input is 18 long,
    // so it is the whole input, not the text, that passes the limit of 16.
    Bytes b{0x06, 0x21};
    b.resize(2 + 16, 'x');
    EXPECT_FALSE(decode(b, limits));
    EXPECT_TRUE(decode(b));
}

TEST(Amf3, ReferencesCannotMultiplyAValuePastTheBudgets) {
    // One object of eight members, then an array of many references to it: a few bytes each,
    // but every copy costs the object's size.
    Bytes b{0x09};
    const uint32_t refs = 1000;
    // For 1001 elements this is 2003, written as 8F 53. The next line always writes two bytes, so
    // refs must keep the header between 128 and 16383.
    uint32_t header = ((refs + 1) << 1) | 1;
    b.insert(b.end(), {static_cast<uint8_t>((header >> 7) | 0x80), static_cast<uint8_t>(header & 0x7F), 0x01});
    b.insert(b.end(), {0x0A, 0x0B, 0x01});
    for (char k = 'a'; k < 'i'; ++k) b.insert(b.end(), {0x03, static_cast<uint8_t>(k), 0x06, 0x03, 'v'});
    b.push_back(0x01);
    for (uint32_t i = 0; i < refs; ++i) b.insert(b.end(), {0x0A, 0x02});

    EXPECT_TRUE(decode(b));
    Limits fewValues;
    // The input itself spells out only about a thousand values, but with copies there are about
    // 1001 * 9, well over 4000. Text grows likewise: 16 bytes per object, some 16000 in all. Both
    // refusals therefore depend on copies being charged.
    fewValues.maxValues = 4000;
    EXPECT_FALSE(decode(b, fewValues));
    Limits littleText;
    littleText.maxStringBytes = 4000;
    EXPECT_FALSE(decode(b, littleText));
}

TEST(Amf3, GarbageNeverCrashesAndWhatDecodesRoundTrips) {
    // A fixed seed, with plain remainders in place of a library distribution, gives the same
    // inputs on every run and platform, so a failure can be repeated.
    std::mt19937 rng(7);
    // Biased towards markers and small lengths so that some inputs get deep into the decoder.
    const uint8_t alphabet[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x09, 0x0A, 0x0B,
                                0x00, 0x01, 0x03, 0x05, 0x07, 0x80, 0xFF, 'a',  'b',  0x1B};
    int decoded = 0;
    for (int i = 0; i < 20000; ++i) {
        Bytes b(rng() % 24);
        for (uint8_t& x : b) x = alphabet[rng() % sizeof alphabet];
        DecodeResult r = decode(b);
        if (!r) continue;
        ++decoded;
        // Values are compared rather than bytes, because the format has several spellings for one
        // value, such as a string inline or by reference.
        DecodeResult again = decode(encode(*r.value));
        ASSERT_TRUE(again);
        EXPECT_EQ(*again.value, *r.value);
    }
    // Without this the test would pass even if the decoder refused everything, as refused inputs
    // skip the round trip.
    EXPECT_GT(decoded, 100);
}

// Same rule as for repeated keys in decoding: a replaced key keeps its position, a new one goes
// last.
TEST(Amf3, ObjectSetReplacesInPlaceAndAppendsNewKeys) {
    Value o = obj({{"a", Value::integer(1)}, {"b", Value::integer(2)}});
    o.set("a", Value::integer(3));
    o.set("c", Value::integer(4));
    EXPECT_EQ(o, obj({{"a", Value::integer(3)}, {"b", Value::integer(2)}, {"c", Value::integer(4)}}));
}

}  // namespace
}  // namespace mk::amf3

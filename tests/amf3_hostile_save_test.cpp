// Save files made to hurt the decoder through its allocations rather than its bounds: counts
// that claim far more than the bytes hold, and records of very many keys. This file replaces
// the global allocator to see the largest single request, so it is its own test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <new>
#include <vector>

#include "platform/save/Amf3.h"
#include "platform/save/FileStorage.h"
#include "shell/MainData.h"
#include "support/ShellFixture.h"

namespace {
// Bytes held through operator new, and the most held at once. Each block carries its size in a
// header so that delete can count it back.
std::atomic<size_t> g_live{0}, g_peak{0};
constexpr size_t kHeader = alignof(std::max_align_t);

void* allocate(size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<size_t*>(block) = size;
    size_t now = g_live += size;
    size_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return block + kHeader;
}

void release(void* p) noexcept {
    if (!p) return;
    auto* block = static_cast<unsigned char*>(p) - kHeader;
    g_live -= *reinterpret_cast<size_t*>(block);
    std::free(block);
}
}  // namespace

void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, size_t) noexcept { release(p); }
void operator delete[](void* p, size_t) noexcept { release(p); }
// Nothrow allocations (the library's temporary buffers) carry the header too: a sanitizer
// otherwise serves them itself and release() would read before its block.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

namespace mk::amf3 {
namespace {

using Bytes = std::vector<uint8_t>;

void putU29(Bytes& b, uint32_t v) {
    if (v < 0x80) {
        b.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        b.insert(b.end(), {static_cast<uint8_t>((v >> 7) | 0x80), static_cast<uint8_t>(v & 0x7F)});
    } else if (v < 0x200000) {
        b.insert(b.end(), {static_cast<uint8_t>((v >> 14) | 0x80), static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80),
                           static_cast<uint8_t>(v & 0x7F)});
    } else {
        b.insert(b.end(), {static_cast<uint8_t>((v >> 22) | 0x80), static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80),
                           static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80), static_cast<uint8_t>(v & 0xFF)});
    }
}

// Sixty arrays nested in one another, each claiming about as many elements as the whole file
// has bytes, then nothing but padding: every claim is "possible" when it is read, and the file
// fails only once its elements run out.
Bytes nestedClaims(size_t fileBytes) {
    Bytes b;
    for (int d = 0; d < 60; ++d) {
        b.push_back(0x09);
        putU29(b, (static_cast<uint32_t>(fileBytes - b.size() - 16) << 1) | 1);
        b.push_back(0x01);  // no associative part
    }
    b.resize(fileBytes, 0x01);
    return b;
}

TEST(Amf3HostileSave, ClaimedCountsDoNotReserveMemoryAheadOfTheBytes) {
    Bytes file = nestedClaims(1 << 20);
    const size_t before = g_live.load();
    g_peak = before;
    DecodeResult r = decode(file);
    EXPECT_FALSE(r);
    // Reading 1 MB may cost some times its size (the values it really holds), never a claim
    // times the size of a value at every level (gigabytes, which a phone does not have).
    EXPECT_LT(g_peak.load() - before, size_t{256} << 20);
}

TEST(Amf3HostileSave, ARecordOfManyKeysDecodesWhole) {
    // About 150 000 distinct keys in a 1 MB file. Each key is found among the earlier ones by an
    // index, so this stays a fraction of a second (see bench/save_decode_bench.cpp).
    Bytes b{0x0A, 0x0B, 0x01};
    uint32_t keys = 0;
    char name[16];
    while (b.size() < (1u << 20) - 32) {
        int length = std::snprintf(name, sizeof name, "k%x", keys++);
        putU29(b, (static_cast<uint32_t>(length) << 1) | 1);
        b.insert(b.end(), name, name + length);
        b.push_back(keys % 2 ? 0x03 : 0x02);
    }
    // A repeated key at the end keeps its first place and takes the last value.
    b.insert(b.end(), {0x05, 'k', '0', 0x04, 0x07, 0x01});
    DecodeResult r = decode(b);
    ASSERT_TRUE(r) << r.error.what;
    ASSERT_EQ(r.value->members().size(), keys);
    EXPECT_EQ(r.value->members().front().key, "k0");
    EXPECT_EQ(*r.value->find("k0"), Value::integer(7));
    EXPECT_EQ(*r.value->find("k1"), Value::boolean(false));
}

// --- the reader and the writer agree ---

void putString(Bytes& b, const std::string& s) {
    putU29(b, (static_cast<uint32_t>(s.size()) << 1) | 1);
    b.insert(b.end(), s.begin(), s.end());
}
void putStringRef(Bytes& b, uint32_t index) {
    b.push_back(0x06);
    putU29(b, index << 1);
}
Bytes recordStart(bool withCoins) {
    Bytes b{0x0A, 0x0B, 0x01};
    if (withCoins) {
        putString(b, "tcoin");
        b.insert(b.end(), {0x04, 0x05});
    }
    return b;
}
// Key names that enter the string table one each: r0, r1, ...
std::string nth(const char* stem, size_t i) { return stem + std::to_string(i); }

// One long string, then `refs` members that each refer to it: a few bytes in the file, the
// whole string again once written back.
Bytes stringReferences(size_t textBytes, size_t refs, bool withCoins = true) {
    Bytes b = recordStart(withCoins);
    putString(b, "big");
    b.push_back(0x06);
    putString(b, std::string(textBytes, 'x'));
    const uint32_t textIndex = withCoins ? 2 : 1;  // after "tcoin" and "big"
    for (size_t i = 0; i < refs; ++i) {
        putString(b, nth("r", i));
        putStringRef(b, textIndex);
    }
    b.push_back(0x01);
    return b;
}

// An object of `members` short strings, then `refs` members referring to it.
Bytes objectReferences(size_t members, size_t refs) {
    Bytes b = recordStart(true);
    putString(b, "shared");
    b.insert(b.end(), {0x0A, 0x0B, 0x01});
    for (size_t i = 0; i < members; ++i) {
        putString(b, nth("m", i));
        b.push_back(0x06);
        putString(b, nth("value", i));
    }
    b.push_back(0x01);
    for (size_t i = 0; i < refs; ++i) {
        putString(b, nth("o", i));
        b.insert(b.end(), {0x0A, 0x02});  // the object at index 1 (the record is 0)
    }
    b.push_back(0x01);
    return b;
}

// Traits of `names` sealed members named at length `nameBytes`, then `objects` members that
// reuse them by reference, one byte per value: written back, each repeats every name.
Bytes sealedTraitReferences(size_t names, size_t nameBytes, size_t objects) {
    Bytes b = recordStart(true);
    for (size_t o = 0; o <= objects; ++o) {
        putString(b, nth("s", o));
        b.push_back(0x0A);
        if (o == 0) {
            putU29(b, static_cast<uint32_t>(names << 4) | 0x03);  // inline, sealed only
            b.push_back(0x01);                                      // no class name
            for (size_t i = 0; i < names; ++i) {
                std::string name = nth("n", i);
                name.resize(nameBytes, '_');
                putString(b, name);
            }
        } else {
            b.push_back(0x05);  // the traits at index 1 (the record's own are 0)
        }
        for (size_t i = 0; i < names; ++i) b.push_back(0x03);
    }
    b.push_back(0x01);
    return b;
}

// A record of `keys` distinct inline keys, each `keyBytes` long.
Bytes manyKeys(size_t keys, size_t keyBytes, bool withCoins) {
    Bytes b = recordStart(withCoins);
    for (size_t i = 0; i < keys; ++i) {
        std::string key = nth("k", i);
        key.resize(keyBytes, '_');
        putString(b, key);
        b.push_back(0x03);
    }
    b.push_back(0x01);
    return b;
}

// Arrays nested under one key, their innermost value at `depth` (the record is at 0).
Bytes nestedUnderAKey(int depth) {
    Bytes b = recordStart(true);
    putString(b, "deep");
    for (int d = 1; d < depth; ++d) b.insert(b.end(), {0x09, 0x03, 0x01});
    b.push_back(0x01);
    b.push_back(0x01);
    return b;
}

struct Fixture {
    std::string name;
    Bytes bytes;
};

// Hostile and ordinary saves, several of each shape swept across the reader's budgets, so that
// some land just inside them, some just outside, and some where only the writing back is too big.
std::vector<Fixture> saveFixtures() {
    std::vector<Fixture> all;
    auto add = [&](std::string name, Bytes b) { all.push_back({std::move(name), std::move(b)}); };
    add("empty record", {0x0A, 0x0B, 0x01, 0x01});
    add("string refs to 15 MB", stringReferences(64 << 10, 240));
    for (size_t refs : {10, 14, 15})
        add("string refs of 64 KB x " + std::to_string(refs), stringReferences(64 << 10, refs));
    for (size_t refs : {1030, 1036, 1040, 1044})
        add("string refs of 1000 bytes x " + std::to_string(refs), stringReferences(1000, refs));
    for (size_t refs : {1036, 1040, 1044})
        add("no tcoin, string refs of 1000 bytes x " + std::to_string(refs), stringReferences(1000, refs, false));
    for (size_t refs : {500, 4000, 4200, 4300, 9000})
        add("object refs x " + std::to_string(refs), objectReferences(8, refs));
    for (size_t objects : {10, 100, 120, 130, 200})
        add("sealed traits refs x " + std::to_string(objects), sealedTraitReferences(200, 20, objects));
    for (size_t keys : {30000, 40150, 40250, 40400}) {
        add("keys x " + std::to_string(keys), manyKeys(keys, 24, true));
        add("no tcoin, keys x " + std::to_string(keys), manyKeys(keys, 24, false));
    }
    for (int depth : {2, 63, 64, 65}) add("nested to " + std::to_string(depth), nestedUnderAKey(depth));
    Bytes trailing = stringReferences(64 << 10, 14);
    trailing.insert(trailing.end(), 4096, 0xEE);
    add("string refs with stray bytes after", trailing);
    return all;
}

TEST(Amf3ReaderAndWriterAgree, EveryValueTheReaderAcceptsReadsAgainOnceWritten) {
    int accepted = 0, refused = 0;
    for (const Fixture& f : saveFixtures()) {
        DecodeResult first = decodeFirst(f.bytes);
        if (!first) {
            ++refused;
            continue;
        }
        ++accepted;
        const Bytes written = encode(*first.value);
        DecodeResult again = decode(written);
        ASSERT_TRUE(again) << f.name << ": " << again.error.what << " (" << written.size() << " bytes)";
        EXPECT_EQ(*again.value, *first.value) << f.name;
        EXPECT_LE(written.size(), Limits{}.maxInputBytes) << f.name;
    }
    // The sweep crosses the budgets: both outcomes occur.
    EXPECT_GT(accepted, 10);
    EXPECT_GT(refused, 5);
}

TEST(SaveReadAtStart, IsReadAgainAtTheNextStartWhateverTheGameWritesInto) {
    int kept = 0, setAside = 0, decodedButNoRoom = 0;
    for (const Fixture& f : saveFixtures()) {
        test::TempFolder folder;
        FileStorage storage(folder.path);
        ASSERT_TRUE(storage.writeAtomic(MainData::kFileName, f.bytes));
        KeptFields fields;
        auto save = std::make_unique<MainData>(storage, fields);
        const MainData::LoadOutcome first = save->initmainshare();
        if (first == MainData::LoadOutcome::SetAside) {
            ++setAside;
            decodedButNoRoom += bool(decodeFirst(f.bytes));
            // Refused, but never lost: the file stands beside the new save as it was.
            EXPECT_EQ(storage.read(*save->setAsideName()).bytes, f.bytes) << f.name;
            continue;
        }
        ++kept;
        // The run writes every key the game has at its widest, and both debts.
        fields.tcoin = INT32_MAX;
        fields.lastdatetimestamp = 4.1e12;
        fields.earndatetimestamp = INT32_MIN;
        fields.soundmute = true;
        fields.Levelunlock.fill(true);
        fields.Levelwalkunlock.fill(true);
        save->reststoreviewdata();
        save->setOwed(MainData::kGiftCoinsOwed, INT32_MAX);
        save->setOwed(MainData::kLevelEndCoinsOwed, INT32_MAX);
        ASSERT_TRUE(save->saveMainData()) << f.name;
        amf3::Value written = save->data();
        for (int start = 2; start <= 3; ++start) {
            fields = KeptFields{};
            save = std::make_unique<MainData>(storage, fields);
            ASSERT_EQ(save->initmainshare(), MainData::LoadOutcome::CopiedIn) << f.name << ", start " << start;
            EXPECT_EQ(save->data(), written) << f.name;
            EXPECT_EQ(fields.tcoin, INT32_MAX) << f.name;
            // Taking the debts out shrinks the record; it still reads.
            save->setOwed(MainData::kGiftCoinsOwed, 0);
            ASSERT_TRUE(save->saveMainData());
            save->setOwed(MainData::kGiftCoinsOwed, INT32_MAX);
            ASSERT_TRUE(save->saveMainData());
            written = save->data();
        }
    }
    EXPECT_GT(kept, 10);
    EXPECT_GT(setAside, 5);
    // Some values decode but leave no room for the keys the game adds: those are refused too.
    EXPECT_GT(decodedButNoRoom, 2);
}

TEST(Amf3HostileSave, SealedNamesSharedByTraitsReferencesCostTheirBytesOnEveryObject) {
    // One sealed name of 400 KB, then 2000 objects that reuse its traits with a byte or two each:
    // a 400 KB file whose objects, written back, would carry 800 MB of names.
    Bytes b{0x09};
    putU29(b, (2000 << 1) | 1);
    b.push_back(0x01);
    b.push_back(0x0A);
    putU29(b, (1 << 4) | 0x03);
    b.push_back(0x01);
    putString(b, std::string(400000, 'n'));
    b.push_back(0x03);
    for (int i = 1; i < 2000; ++i) b.insert(b.end(), {0x0A, 0x01, 0x03});  // the traits at index 0
    const size_t before = g_live.load();
    g_peak = before;
    DecodeResult r = decode(b);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error.what, "too much text");
    EXPECT_LT(g_peak.load() - before, size_t{16} << 20);
}

TEST(Amf3HostileSave, SealedMembersDecodeWholeAndKeepTheLastOfARepeatedName) {
    // Thirty thousand sealed names, the last repeating the first.
    Bytes b{0x0A};
    const size_t names = 30000;
    putU29(b, static_cast<uint32_t>((names + 1) << 4) | 0x03);
    b.push_back(0x01);
    for (size_t i = 0; i < names; ++i) putString(b, nth("n", i));
    putString(b, "n0");
    for (size_t i = 0; i < names; ++i) b.push_back(0x03);
    b.push_back(0x02);
    DecodeResult r = decode(b);
    ASSERT_TRUE(r) << r.error.what;
    ASSERT_EQ(r.value->members().size(), names);
    EXPECT_EQ(r.value->members().front().key, "n0");
    EXPECT_EQ(*r.value->find("n0"), Value::boolean(false));
    EXPECT_EQ(*r.value->find("n29999"), Value::boolean(true));
}

}  // namespace
}  // namespace mk::amf3

// Save files made to hurt the decoder through its allocations rather than its bounds: counts
// that claim far more than the bytes hold, and records of very many keys. This file replaces
// the global allocator to see the largest single request, so it is its own test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/Amf3.h"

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

}  // namespace
}  // namespace mk::amf3

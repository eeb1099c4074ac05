// Decoding a save record: the shipped shape (about two hundred keys) and hostile 1 MB records
// of very many distinct keys, dynamic or sealed, which must stay far below a second so start-up
// never hangs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "platform/Amf3.h"

namespace {

std::vector<uint8_t> recordOfKeys(size_t fileBytes) {
    std::vector<uint8_t> b{0x0A, 0x0B, 0x01};
    char name[16];
    for (unsigned k = 0; b.size() < fileBytes - 32; ++k) {
        int length = std::snprintf(name, sizeof name, "k%x", k);
        unsigned header = (static_cast<unsigned>(length) << 1) | 1;
        b.push_back(static_cast<uint8_t>(header));
        b.insert(b.end(), name, name + length);
        b.push_back(0x03);
    }
    b.push_back(0x01);
    return b;
}

void decodeEachIteration(benchmark::State& state, const std::vector<uint8_t>& file) {
    for (auto _ : state) benchmark::DoNotOptimize(mk::amf3::decode(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}

void BM_DecodeRecordOfKeys(benchmark::State& state) {
    decodeEachIteration(state, recordOfKeys(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_DecodeRecordOfKeys)->Arg(4 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// One object whose traits name every member (sealed members), one byte per value.
std::vector<uint8_t> objectOfSealedMembers(size_t fileBytes) {
    const size_t names = fileBytes / 8;
    std::vector<uint8_t> b{0x0A};
    const uint32_t header = static_cast<uint32_t>(names << 4) | 0x03;
    b.insert(b.end(), {static_cast<uint8_t>(((header >> 22) & 0x7F) | 0x80), static_cast<uint8_t>(((header >> 15) & 0x7F) | 0x80),
                       static_cast<uint8_t>(((header >> 8) & 0x7F) | 0x80), static_cast<uint8_t>(header & 0xFF)});
    b.push_back(0x01);
    char name[16];
    for (size_t k = 0; k < names; ++k) {
        int length = std::snprintf(name, sizeof name, "k%zx", k);
        b.push_back(static_cast<uint8_t>((static_cast<unsigned>(length) << 1) | 1));
        b.insert(b.end(), name, name + length);
    }
    b.insert(b.end(), names, 0x03);
    return b;
}

void BM_DecodeSealedMembers(benchmark::State& state) {
    decodeEachIteration(state, objectOfSealedMembers(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_DecodeSealedMembers)->Arg(4 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

// Decoding a save record: the shipped shape (about two hundred keys) and a hostile 1 MB record
// of very many distinct keys, which must stay far below a second so start-up never hangs.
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

void BM_DecodeRecordOfKeys(benchmark::State& state) {
    const std::vector<uint8_t> file = recordOfKeys(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(mk::amf3::decode(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_DecodeRecordOfKeys)->Arg(4 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

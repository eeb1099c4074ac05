// The save record as the shell writes it (`MainData` over the real file storage): its size, a
// start-up load of it, its decoding alone, and the rewrite of the whole file that every coin
// change makes. Beside them a hostile record of a megabyte of distinct keys, whose decoding must
// stay far below a second so start-up never hangs.
#include <cstdio>
#include <filesystem>
#include <random>

#include "BenchReport.h"
#include "Benches.h"
#include "platform/save/Amf3.h"
#include "platform/save/FileStorage.h"
#include "shell/MainData.h"

namespace mk::bench {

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

// One object whose traits name every member (sealed members), one byte per value.
std::vector<uint8_t> objectOfSealedMembers(size_t fileBytes) {
    const size_t names = fileBytes / 8;
    const uint32_t header = static_cast<uint32_t>(names << 4) | 0x03;
    std::vector<uint8_t> b{0x0A, static_cast<uint8_t>(((header >> 22) & 0x7F) | 0x80),
                           static_cast<uint8_t>(((header >> 15) & 0x7F) | 0x80),
                           static_cast<uint8_t>(((header >> 8) & 0x7F) | 0x80), static_cast<uint8_t>(header & 0xFF)};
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

// A player some way into the game: coins, mute, a gift opened, levels and walkthroughs bought.
KeptFields playedFields() {
    KeptFields f;
    f.soundmute = true;
    f.tcoin = 1234;
    f.lastdatetimestamp = 1.7e12 + 0.5;
    f.earndatetimestamp = 17;
    for (int n = 1; n <= 37; ++n) f.unlock(n) = true;
    for (int n = 1; n <= 9; ++n) f.walkunlock(n) = true;
    return f;
}

template <class F>
double medianUs(int reps, F&& f) {
    std::vector<double> t;
    for (int i = 0; i < reps; ++i) {
        auto s = Clock::now();
        f();
        t.push_back(msSince(s) * 1000);
    }
    return median(t);
}

}  // namespace

void benchSaveRecord(const BenchOptions& options) {
    section("save record (the shipped shape, written by MainData)");
    const int reps = options.quick ? 20 : 100;
    std::random_device rd;
    auto folder = std::filesystem::temp_directory_path() / ("murkhold-bench-save-" + std::to_string(rd()));
    FileStorage storage(folder);
    KeptFields fields = playedFields();
    MainData data(storage, fields);
    data.reststoreviewdata();
    data.saveMainData();
    std::vector<uint8_t> bytes = storage.read(MainData::kFileName).bytes;
    figure("record size", double(bytes.size()), "B", std::nullopt,
           std::to_string(data.data().members().size()) + " keys");
    figure("decode of the record", medianUs(reps, [&] { (void)amf3::decode(bytes); }), "us", 1000);
    figure("start-up load (read, decode, copy into the fields)", medianUs(reps, [&] {
               KeptFields f;
               MainData loaded(storage, f);
               loaded.initmainshare();
           }), "us", 5000);
    figure("coin change: record rewritten whole", medianUs(reps, [&] {
               ++fields.tcoin;
               data.keepAndSave({"tcoin"});
           }) / 1000, "ms", 16.7);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    std::vector<uint8_t> hostile = recordOfKeys(1 << 20);
    figure("decode of a hostile 1 MiB record of distinct keys",
           medianUs(options.quick ? 3 : 7, [&] { (void)amf3::decode(hostile); }) / 1000, "ms", 100);
    std::vector<uint8_t> sealed = objectOfSealedMembers(1 << 20);
    figure("decode of a hostile 1 MiB object of sealed members",
           medianUs(options.quick ? 3 : 7, [&] { (void)amf3::decode(sealed); }) / 1000, "ms", 100);
}

}  // namespace mk::bench

#pragma once
// Just enough of a RIFF/WAVE reader to know how long a sound lasts, so the headless audio can
// keep a one-shot "playing" for as long as the real one would be heard.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mk {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;

    double durationMs() const;
};

// Most bytes a sound file is read to: the music loop, the largest, is 1.9 MB (11 s of 44.1 kHz
// stereo); 32 MiB holds three minutes of it, more than a loop needs, and the mixer holds the
// whole sound in memory once decoded. A larger file is refused unread and stays silent.
inline constexpr uint64_t kSoundFileBytes = 32ull << 20;
// What readWavInfo reads of a file: a writer puts the format and the start of the samples in
// the first few hundred bytes; 64 KiB leaves room for metadata chunks before them.
inline constexpr uint64_t kWavHeaderBytes = 64u << 10;

// Nothing when the file is missing or no regular file, is not PCM WAVE, its chunks do not add
// up, or its samples do not start within its first kWavHeaderBytes. `refused` is set to why
// when something stands at the name that cannot be read (a FIFO, a device, a directory).
std::optional<WavInfo> readWavInfo(const std::filesystem::path& file, std::string* refused = nullptr);

// The same from the first bytes of a file of `fileBytes` bytes in all.
std::optional<WavInfo> wavInfoOf(std::string_view head, uint64_t fileBytes);

}  // namespace mk

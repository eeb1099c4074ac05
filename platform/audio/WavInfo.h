#pragma once
// Just enough of a RIFF/WAVE reader to know how long a sound lasts, so the headless audio can
// keep a one-shot "playing" for as long as the real one would be heard.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace mk {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;

    double durationMs() const;
};

// Nothing when the file is missing, is not PCM WAVE, or its chunks do not add up.
std::optional<WavInfo> readWavInfo(const std::filesystem::path& file);

}  // namespace mk

#pragma once
// The game's three sounds, synthesised rather than recorded so the repository holds no binary
// audio and the build makes byte-identical files every time. Everything here is pure arithmetic
// on doubles with a fixed noise generator, so the output does not depend on the run.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mk::tools {

inline constexpr int kSoundSampleRate = 44100;

// 16-bit PCM; `samples` interleaves the channels (left, right for stereo).
struct PcmSound {
    int sampleRate = kSoundSampleRate;
    int channels = 1;
    std::vector<int16_t> samples;

    std::size_t frameCount() const { return channels > 0 ? samples.size() / channels : 0; }
    double durationMs() const { return 1000.0 * frameCount() / sampleRate; }
};

// snd1: a short soft click for buttons (about 60 ms, mono).
PcmSound synthClick();
// snd2: a pick-up chime of two rising bell notes (about 300 ms, mono).
PcmSound synthChime();
// bgsound: a calm stereo music loop (about 10.7 s) whose end runs into its start without a seam.
PcmSound synthMusicLoop();

// A canonical 44-byte-header RIFF/WAVE file of the sound.
std::vector<uint8_t> encodeWav(const PcmSound& sound);

// Writes snd1.wav, snd2.wav and bgsound.wav into `folder` (made if missing).
// Returns an error message, or nothing on success.
std::optional<std::string> writeGameSounds(const std::filesystem::path& folder);

}  // namespace mk::tools

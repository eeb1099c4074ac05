#include "tools/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <system_error>

namespace mk::tools {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = kSoundSampleRate;

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A raised-cosine ramp from 0 to 1 over `lengthSec`; used for every onset and ending so no
// sound starts or stops on a step (which is what a click is).
double ramp(double t, double lengthSec) {
    if (t <= 0.0) return 0.0;
    if (t >= lengthSec) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / lengthSec);
}

// Scales so the loudest sample sits at `peak` of full scale, then rounds to 16 bits.
std::vector<int16_t> toPcm(const std::vector<double>& signal, double peak) {
    double maxAbs = 0.0;
    for (double v : signal) maxAbs = std::max(maxAbs, std::abs(v));
    const double gain = maxAbs > 0.0 ? peak / maxAbs : 0.0;
    std::vector<int16_t> out(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double v = std::clamp(signal[i] * gain, -1.0, 1.0);
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

// Fixed linear congruential noise in [-1, 1): the same sequence on every build.
class Noise {
public:
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24) * 2.0 - 1.0;
    }

private:
    uint32_t state_ = 0x2545F491u;
};

// --- The music loop ---------------------------------------------------------------------
// The loop is rendered on a ring: every note, and every echo of the delay and reverb, that
// runs past the end wraps round to the start. Played end to start, the file is then exactly
// the music's steady state, so the loop point has nothing to hear.

constexpr int kBeatsPerMinute = 90;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 4;
constexpr std::size_t kEighthFrames = kSoundSampleRate * 60 / kBeatsPerMinute / 2;  // 14700
constexpr std::size_t kBarFrames = kEighthFrames * 2 * kBeatsPerBar;
constexpr std::size_t kLoopFrames = kBarFrames * kBars;  // 470400 = 10.67 s

struct Chord {
    int bass;                   // MIDI note of the bass
    std::array<int, 4> voices;  // close voicing, lowest first
};

// C - Am7 - F/C - G/B: a gentle circle that returns home at the loop point.
constexpr std::array<Chord, kBars> kProgression{{
    {48, {60, 64, 67, 71}},
    {45, {60, 64, 67, 69}},
    {41, {60, 65, 69, 72}},
    {43, {59, 62, 67, 71}},
}};

struct StereoRing {
    std::vector<double> left, right;
    StereoRing() : left(kLoopFrames, 0.0), right(kLoopFrames, 0.0) {}

    // Adds a mono voice at `pan` (0 left .. 1 right), equal-power.
    void add(std::size_t start, std::size_t lengthFrames, double pan,
             const std::function<double(double)>& voice) {
        const double gl = std::cos(pan * std::numbers::pi / 2);
        const double gr = std::sin(pan * std::numbers::pi / 2);
        for (std::size_t i = 0; i < lengthFrames; ++i) {
            const double v = voice(i / kRate);
            const std::size_t n = (start + i) % kLoopFrames;
            left[n] += gl * v;
            right[n] += gr * v;
        }
    }
};

std::size_t back(std::size_t n, std::size_t delay) {
    return (n + kLoopFrames - delay % kLoopFrames) % kLoopFrames;
}

// A plucked, slightly warm tone: a few harmonics under a soft attack and a long decay that is
// brought exactly to zero by the end of its render length.
double pluck(double t, double hz, double lengthSec) {
    const double env = ramp(t, 0.012) * std::exp(-t / 0.55) * (1.0 - ramp(t - (lengthSec - 0.4), 0.4));
    return env * (std::sin(kTwoPi * hz * t) + 0.22 * std::sin(kTwoPi * 2 * hz * t) +
                  0.06 * std::sin(kTwoPi * 3 * hz * t));
}

double bassTone(double t, double hz, double lengthSec) {
    const double env = ramp(t, 0.04) * std::exp(-t / 1.2) * (1.0 - ramp(t - (lengthSec - 0.5), 0.5));
    return env * (std::sin(kTwoPi * hz * t) + 0.15 * std::sin(kTwoPi * 2 * hz * t));
}

double padTone(double t, double hz, double lengthSec) {
    const double env = ramp(t, 0.8) * (1.0 - ramp(t - (lengthSec - 1.0), 1.0));
    // Two slightly detuned sines beat slowly, which reads as a soft string pad.
    return env * (std::sin(kTwoPi * hz * t) + std::sin(kTwoPi * hz * 1.003 * t));
}

// A ping-pong echo three eighths long. Its state is periodic too: the ring is run several
// times so what wraps from the end has settled into what the start hears.
void addPingPongEcho(StereoRing& ring, double feedback, double wet) {
    const std::size_t delay = kEighthFrames * 3;
    std::vector<double> dl(kLoopFrames, 0.0), dr(kLoopFrames, 0.0);
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t n = 0; n < kLoopFrames; ++n) {
            const std::size_t m = back(n, delay);
            dl[n] = 0.5 * (ring.left[m] + ring.right[m]) + feedback * dr[m];
            dr[n] = dl[m];
        }
    }
    for (std::size_t n = 0; n < kLoopFrames; ++n) {
        ring.left[n] += wet * dl[n];
        ring.right[n] += wet * dr[n];
    }
}

// A small room: parallel feedback combs into two allpasses per side, on the ring.
std::vector<double> roomReverb(const std::vector<double>& in, std::size_t spread) {
    constexpr std::array<std::size_t, 4> kCombs{1557, 1617, 1491, 1422};
    constexpr std::array<std::size_t, 2> kAllpasses{556, 441};
    constexpr double kCombFeedback = 0.8;
    constexpr int kPasses = 3;  // 0.8^(3 * 300 round trips) is far below one 16-bit step

    std::vector<double> wet(kLoopFrames, 0.0);
    for (std::size_t d : kCombs) {
        std::vector<double> buf(kLoopFrames, 0.0);
        for (int pass = 0; pass < kPasses; ++pass)
            for (std::size_t n = 0; n < kLoopFrames; ++n)
                buf[n] = in[n] + kCombFeedback * buf[back(n, d + spread)];
        for (std::size_t n = 0; n < kLoopFrames; ++n) wet[n] += 0.25 * buf[back(n, d + spread)];
    }
    for (std::size_t d : kAllpasses) {
        std::vector<double> buf(kLoopFrames, 0.0), out(kLoopFrames, 0.0);
        for (int pass = 0; pass < kPasses; ++pass)
            for (std::size_t n = 0; n < kLoopFrames; ++n) {
                const double delayed = buf[back(n, d + spread)];
                out[n] = -wet[n] + delayed;
                buf[n] = wet[n] + 0.5 * delayed;
            }
        wet = out;
    }
    return wet;
}

}  // namespace

PcmSound synthClick() {
    constexpr double kLengthSec = 0.060;
    const std::size_t frames = static_cast<std::size_t>(kLengthSec * kRate);
    std::vector<double> s(frames);
    Noise noise;
    double soft = 0.0;  // one-pole low-pass keeps the noise a tap, not a hiss
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = i / kRate;
        soft += 0.25 * (noise.next() - soft);
        const double body = std::exp(-t / 0.007) *
                            (0.7 * std::sin(kTwoPi * 1400 * t) + 0.3 * std::sin(kTwoPi * 2900 * t));
        const double tap = 0.5 * soft * std::exp(-t / 0.0015);
        const double env = ramp(t, 0.0006) * (1.0 - ramp(t - (kLengthSec - 0.015), 0.015));
        s[i] = env * (body + tap);
    }
    return {kSoundSampleRate, 1, toPcm(s, 0.45)};
}

PcmSound synthChime() {
    constexpr double kLengthSec = 0.300;
    const std::size_t frames = static_cast<std::size_t>(kLengthSec * kRate);
    struct Note {
        double startSec, hz, decaySec;
    };
    // C6 then G6: a rising fifth, the second note a little brighter and longer.
    constexpr std::array<Note, 2> kNotes{{{0.000, 1046.50, 0.10}, {0.085, 1567.98, 0.14}}};
    std::vector<double> s(frames, 0.0);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = i / kRate;
        for (const Note& note : kNotes) {
            const double u = t - note.startSec;
            if (u < 0.0) continue;
            const double env = ramp(u, 0.003) * std::exp(-u / note.decaySec);
            s[i] += env * (std::sin(kTwoPi * note.hz * u) + 0.30 * std::sin(kTwoPi * 2 * note.hz * u) +
                           0.10 * std::sin(kTwoPi * 3 * note.hz * u));
        }
        s[i] *= 1.0 - ramp(t - (kLengthSec - 0.040), 0.040);
    }
    return {kSoundSampleRate, 1, toPcm(s, 0.6)};
}

PcmSound synthMusicLoop() {
    StereoRing ring;
    constexpr std::array<int, 8> kArpeggio{0, 1, 2, 3, 4, 3, 2, 1};  // 4 = lowest voice an octave up
    for (std::size_t bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[bar];
        const std::size_t barStart = bar * kBarFrames;

        for (std::size_t step = 0; step < kArpeggio.size(); ++step) {
            const int index = kArpeggio[step];
            const int note = index < 4 ? chord.voices[index] : chord.voices[0] + 12;
            const double hz = midiHz(note);
            const double lengthSec = 2.5;
            const double accent = step % 2 == 0 ? 0.30 : 0.22;
            ring.add(barStart + step * kEighthFrames, static_cast<std::size_t>(lengthSec * kRate),
                     step % 2 == 0 ? 0.38 : 0.62,
                     [=](double t) { return accent * pluck(t, hz, lengthSec); });
        }

        const double bassHz = midiHz(chord.bass);
        for (std::size_t beat : {0u, 2u}) {
            const double lengthSec = beat == 0 ? 2.6 : 1.6;
            const double level = beat == 0 ? 0.42 : 0.28;
            ring.add(barStart + beat * 2 * kEighthFrames, static_cast<std::size_t>(lengthSec * kRate), 0.5,
                     [=](double t) { return level * bassTone(t, bassHz, lengthSec); });
        }

        // The pad holds the chord across the bar and fades into the next one.
        const double padSec = 1.0 * kBarFrames / kRate + 1.0;
        for (std::size_t v = 0; v < chord.voices.size(); ++v) {
            const double hz = midiHz(chord.voices[v] - 12);
            ring.add(barStart, static_cast<std::size_t>(padSec * kRate), 0.2 + 0.2 * v,
                     [=](double t) { return 0.035 * padTone(t, hz, padSec); });
        }
    }

    addPingPongEcho(ring, 0.35, 0.28);
    const std::vector<double> roomL = roomReverb(ring.left, 0);
    const std::vector<double> roomR = roomReverb(ring.right, 23);
    std::vector<double> interleaved(kLoopFrames * 2);
    for (std::size_t n = 0; n < kLoopFrames; ++n) {
        interleaved[2 * n] = ring.left[n] + 0.18 * roomL[n];
        interleaved[2 * n + 1] = ring.right[n] + 0.18 * roomR[n];
    }
    return {kSoundSampleRate, 2, toPcm(interleaved, 0.5)};
}

std::vector<uint8_t> encodeWav(const PcmSound& sound) {
    std::vector<uint8_t> out;
    auto u16 = [&](uint32_t v) {
        out.push_back(v & 0xFF);
        out.push_back((v >> 8) & 0xFF);
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };

    const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(sound.channels * 2);
    out.reserve(44 + dataBytes);
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint32_t>(sound.channels));
    u32(static_cast<uint32_t>(sound.sampleRate));
    u32(static_cast<uint32_t>(sound.sampleRate) * blockAlign);
    u16(blockAlign);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int16_t s : sound.samples) u16(static_cast<uint16_t>(s));
    return out;
}

std::optional<std::string> writeGameSounds(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot make " + folder.string() + ": " + ec.message();

    const std::array<std::pair<const char*, PcmSound (*)()>, 3> sounds{{
        {"snd1.wav", synthClick},
        {"snd2.wav", synthChime},
        {"bgsound.wav", synthMusicLoop},
    }};
    for (const auto& [fileName, make] : sounds) {
        const std::vector<uint8_t> bytes = encodeWav(make());
        // Written beside and renamed, so a build interrupted mid-write leaves no short file
        // that a later build would take as up to date.
        const std::filesystem::path target = folder / fileName;
        const std::filesystem::path temp = folder / (std::string(fileName) + ".tmp");
        {
            std::ofstream file(temp, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!file.flush()) return "cannot write " + temp.string();
        }
        std::filesystem::rename(temp, target, ec);
        if (ec) return "cannot write " + target.string() + ": " + ec.message();
    }
    return std::nullopt;
}

}  // namespace mk::tools

// The game's sounds: the synthesised files, the headless audio's bookkeeping, and the SDL
// mixer backend's behaviour on a machine without a real sound device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <thread>

#include <unistd.h>

#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/audio/WavInfo.h"
#include "tools/SoundSynth.h"

namespace mk {
namespace {

// Passed as a repeat count. Even as a plain count of ten-second loops it lasts about 2e13 ms, far
// past the 1e9 ms the headless test skips ahead.
constexpr int32_t kForever = std::numeric_limits<int32_t>::max();
using Strings = std::vector<std::string>;

// A folder of freshly synthesised sounds, made once for the whole file.
const std::filesystem::path& soundFolder() {
    // The static is initialised on the first call, so the synthesis runs once, inside whichever
    // test asks first, and a failure is reported against that test. The process id keeps test
    // programs running at the same time out of each other's folder.
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("mk_audio_test_" + std::to_string(::getpid()));
        const auto error = tools::writeGameSounds(dir);
        // Has to be an EXPECT: ASSERT returns void, which a lambda returning a path cannot do.
        EXPECT_FALSE(error) << *error;
        return dir;
    }();
    return folder;
}

class RemoveSoundFolder : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ec;
        // The path is built again because calling soundFolder() here would synthesise the files
        // just to delete them when no test had used them. The error_code overload reports failure
        // without throwing.
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("mk_audio_test_" + std::to_string(::getpid())),
                                    ec);
    }
};
// The variable exists for its initialiser, which registers the environment before main runs.
// GoogleTest takes ownership of the pointer and deletes it.
const auto* const kRemoveSoundFolder = ::testing::AddGlobalTestEnvironment(new RemoveSoundFolder);

uint32_t le32(const std::vector<uint8_t>& b, std::size_t at) {
    // The top byte is widened to unsigned first, since 0x80 or more shifted by 24 does not fit an
    // int. Example: 44 AC 00 00 gives 0x44 + 0xAC00 = 44100. Nothing checks the range, so the
    // caller must know that at + 3 is inside the buffer.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, std::size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }

// --- Synthesised files --------------------------------------------------------------------

struct SynthCase {
    // Becomes the suffix of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    tools::PcmSound (*make)();
    int channels;
    // Both bounds are inclusive.
    double minMs, maxMs;
};

class SynthSound : public ::testing::TestWithParam<SynthCase> {};

TEST_P(SynthSound, IsSixteenBitPcmOfTheIntendedLength) {
    const SynthCase& c = GetParam();
    const tools::PcmSound sound = c.make();
    const std::vector<uint8_t> wav = tools::encodeWav(sound);

    // An ASSERT, because the reads below index up to byte 43 and would run off a shorter buffer.
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size leaves out its own eight-byte start, the tag and the size field.
    EXPECT_EQ(le32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le16(wav, 20), 1);  // PCM
    EXPECT_EQ(le16(wav, 22), c.channels);
    EXPECT_EQ(le32(wav, 24), 44100u);
    // Bytes per second: 88200 for the mono sounds, 44100 * 2 * 2 = 176400 for the stereo music.
    EXPECT_EQ(le32(wav, 28), 44100u * c.channels * 2);
    EXPECT_EQ(le16(wav, 32), c.channels * 2);
    EXPECT_EQ(le16(wav, 34), 16);
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    // Also pins the layout: a 44-byte header, then samples to the end of the file with no chunk
    // after them.
    EXPECT_EQ(le32(wav, 40), wav.size() - 44);

    EXPECT_GE(sound.durationMs(), c.minMs);
    EXPECT_LE(sound.durationMs(), c.maxMs);
    // Samples are interleaved, so a remainder would mean a last frame lacking a channel.
    EXPECT_EQ(sound.samples.size() % c.channels, 0u);
}

TEST_P(SynthSound, IsTheSameOnEveryRun) {
    // Two separate syntheses are compared, so any unseeded randomness or state kept between calls
    // shows up. Other tests here synthesise a sound again to get its expected length.
    EXPECT_EQ(GetParam().make().samples, GetParam().make().samples);
}

TEST_P(SynthSound, IsAudibleButNeverClipped) {
    const tools::PcmSound sound = GetParam().make();
    int peak = 0;
    // Widening to int lets -32768 become 32768, which then fails the upper limit below.
    for (int16_t s : sound.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 32767 / 4);
    // Strictly below full scale: a peak of exactly 32767 already counts as clipped.
    EXPECT_LT(peak, 32767);
}

INSTANTIATE_TEST_SUITE_P(GameSounds, SynthSound,
                         ::testing::Values(SynthCase{"click", tools::synthClick, 1, 50, 70},
                                           SynthCase{"chime", tools::synthChime, 1, 280, 320},
                                           SynthCase{"music", tools::synthMusicLoop, 2, 8000, 12000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SynthSound, OneShotsStartAndEndInSilence) {
    for (const auto& sound : {tools::synthClick(), tools::synthChime()}) {
        EXPECT_EQ(sound.samples.front(), 0);
        // The last sample may be off by 2 steps out of 32767, which leaves room for a fade that
        // rounds to nearly zero.
        EXPECT_LE(std::abs(int(sound.samples.back())), 2);
    }
}

TEST(SynthSound, MusicLoopHasNoStepAtTheLoopPoint) {
    const tools::PcmSound music = tools::synthMusicLoop();
    const std::size_t frames = music.frameCount();
    for (int ch = 0; ch < 2; ++ch) {
        // Left and right alternate, so channel 1 of frame 3 is samples[7].
        auto at = [&](std::size_t frame) { return int(music.samples[frame * 2 + ch]); };
        int largestStep = 0;
        // Starts at frame 1, so the wrap from last frame to first is not part of the maximum it is
        // judged against.
        for (std::size_t f = 1; f < frames; ++f) largestStep = std::max(largestStep, std::abs(at(f) - at(f - 1)));
        // Wrapping round must look like any other step inside the music, and a small one.
        const int wrapStep = std::abs(at(0) - at(frames - 1));
        // If the largest step inside the music is 400, the wrap may be at most 100.
        EXPECT_LE(wrapStep, largestStep / 4) << "channel " << ch;
    }
}

TEST(SynthSound, WritesTheThreeFilesTheGameLoads) {
    using Make = tools::PcmSound (*)();
    const std::vector<std::pair<std::string, Make>> sounds{
        {"snd1", tools::synthClick}, {"snd2", tools::synthChime}, {"bgsound", tools::synthMusicLoop}};
    for (const auto& [name, make] : sounds) {
        const auto info = readWavInfo(soundFolder() / (name + ".wav"));
        // Stops here on failure, as info is dereferenced below.
        ASSERT_TRUE(info) << name;
        EXPECT_EQ(info->sampleRate, 44100);
        EXPECT_EQ(info->bitsPerSample, 16);
        EXPECT_DOUBLE_EQ(info->durationMs(), make().durationMs()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(soundFolder() / "snd1.wav.tmp"));
}

// --- Reading WAV lengths --------------------------------------------------------------------

TEST(WavInfo, RefusesFilesThatAreNotWholePcmWave) {
    // Lies inside the sound folder, so the final clean-up removes it too.
    const auto dir = soundFolder() / "bad";
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> good = tools::encodeWav(tools::synthClick());
    // The header stays whole but promises more data than follows: 100 bytes leave 56 for samples,
    // while a click of at least 50 ms needs over 4400.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 100);
    std::vector<uint8_t> notRiff = good;
    std::memcpy(notRiff.data(), "RIFX", 4);
    std::vector<uint8_t> notPcm = good;
    // Byte 20 is the low byte of the format tag, which is 1 for PCM.
    notPcm[20] = 3;  // float samples
    // Twenty bytes end just before the format tag.
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 20);

    // std::pair deduces const char* from each literal whatever its length, which gives the list
    // the single element type it needs.
    for (const auto& [name, bytes] : {std::pair{"truncated", truncated}, std::pair{"notriff", notRiff},
                                      std::pair{"notpcm", notPcm}, std::pair{"headeronly", headerOnly},
                                      std::pair{"empty", std::vector<uint8_t>{}}}) {
        const auto file = dir / name;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before readWavInfo opens the file.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        EXPECT_FALSE(readWavInfo(file)) << name;
    }
    EXPECT_FALSE(readWavInfo(dir / "missing.wav"));
}

// --- The headless audio ---------------------------------------------------------------------

class RecordingAudioTest : public ::testing::Test {
protected:
    // The test moves this clock by hand. It starts away from zero so that a logged start time can
    // be told from a default 0.
    double now = 1000.0;
    RecordingAudio audio{[this] { return now; }};

    SoundChannelPtr play(const std::string& name, int32_t repeats = 1) {
        // Dereferences the lookup, so the name must be one the audio knows.
        return audio.play(*audio.asset(name), repeats);
    }
};

TEST_F(RecordingAudioTest, OneShotPlaysForItsLengthTimesItsRepeats) {
    struct Case {
        const char* name;
        int32_t repeats;
        double lastPlayingMs;  // still heard at this offset, silent 1 ms later
    };
    // With no folder given, default lengths apply. For snd2 three times, 3 * 300 = 900 ms: heard
    // at 899, silent at 900. A repeat count of 0 still plays once.
    for (const Case& c : {Case{"snd1", 1, 59}, Case{"snd2", 1, 299}, Case{"snd2", 3, 899},
                          Case{"snd1", 0, 59}, Case{"bgsound", 1, 9999}}) {
        // The clock runs on from case to case. Each case ends in silence, so the next finds its
        // own sound alone in playingNow().
        const double start = now;
        const auto channel = play(c.name, c.repeats);
        now = start + c.lastPlayingMs;
        EXPECT_TRUE(channel->playing()) << c.name << " x" << c.repeats;
        EXPECT_EQ(audio.playingNow(), Strings{c.name});
        now = start + c.lastPlayingMs + 1;
        EXPECT_FALSE(channel->playing()) << c.name << " x" << c.repeats;
        EXPECT_TRUE(audio.playingNow().empty());
    }
}

TEST_F(RecordingAudioTest, MusicPlaysUntilStopped) {
    const auto music = play("bgsound", kForever);
    now += 1e9;
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(audio.playingNow(), Strings{"bgsound"});
    music->stop();
    EXPECT_FALSE(music->playing());
    EXPECT_TRUE(audio.playingNow().empty());
    music->stop();  // stopping twice is harmless
}

TEST_F(RecordingAudioTest, StoppingOnePlaybackLeavesTheOthers) {
    const auto music = play("bgsound", kForever);
    const auto chime = play("snd2");
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
    // Vectors are compared, so order counts.
    EXPECT_EQ(audio.playingNow(), (Strings{"bgsound", "snd2"}));
    chime->stop();
    EXPECT_EQ(audio.playingNow(), Strings{"bgsound"});
    EXPECT_TRUE(music->playing());
}

TEST_F(RecordingAudioTest, StopAllSilencesEverything) {
    const auto music = play("bgsound", kForever);
    const auto click = play("snd1");
    audio.stopAll();
    EXPECT_TRUE(audio.playingNow().empty());
    EXPECT_FALSE(music->playing());
    EXPECT_FALSE(click->playing());
    // The log keeps what was played.
    ASSERT_EQ(audio.log().size(), 2u);
    EXPECT_EQ(audio.log()[0].name, "bgsound");
    EXPECT_EQ(audio.log()[0].repeats, kForever);
    // The clock never moved in this test, so the click's start is still the initial time.
    EXPECT_EQ(audio.log()[1].startMs, 1000.0);
}

TEST_F(RecordingAudioTest, StaleHandleDoesNotStopALaterPlayOfTheSameSound) {
    const auto first = play("snd1");
    // Longer than the 60 ms click, so the first play is over before the second begins.
    now += 100;
    const auto second = play("snd1");
    first->stop();
    EXPECT_TRUE(second->playing());
    EXPECT_EQ(audio.playingNow(), Strings{"snd1"});
}

TEST_F(RecordingAudioTest, OverlappingPlaysOfOneSoundAreListedOnce) {
    // The returned handle is dropped at once, yet the sound must go on playing.
    play("snd1");
    now += 30;
    play("snd1");
    EXPECT_EQ(audio.playingNow(), Strings{"snd1"});
    // The clock is now 70 ms on: the first play ended at 60, the second runs from 30 to 90.
    now += 40;  // the first has ended, the second still sounds
    EXPECT_EQ(audio.playingNow(), Strings{"snd1"});
}

TEST_F(RecordingAudioTest, UnknownSoundHasNoAssetAndIsNeverPlaying) {
    EXPECT_EQ(audio.asset("fanfare"), nullptr);
    // The asset is built by hand to get past the failed lookup. play() must still return a handle
    // that can be asked.
    const auto channel = audio.play(SoundAsset{"fanfare"});
    EXPECT_FALSE(channel->playing());
    EXPECT_TRUE(audio.playingNow().empty());
}

TEST(RecordingAudio, TakesLengthsFromTheSoundFiles) {
    double now = 0;
    RecordingAudio audio([&] { return now; }, soundFolder());
    EXPECT_DOUBLE_EQ(audio.soundMs("bgsound"), tools::synthMusicLoop().durationMs());
    EXPECT_DOUBLE_EQ(audio.soundMs("snd2"), tools::synthChime().durationMs());

    // A folder that does not exist leaves the default length in force.
    RecordingAudio withoutFiles([&] { return now; }, soundFolder() / "nowhere");
    EXPECT_DOUBLE_EQ(withoutFiles.soundMs("bgsound"), RecordingAudio::kDefaultMusicMs);
}

TEST(RecordingAudio, HandleOutlivingTheAudioIsSafe) {
    double now = 0;
    SoundChannelPtr channel;
    {
        RecordingAudio audio([&] { return now; });
        channel = audio.play(*audio.asset("bgsound"), kForever);
    }
    // The clock still reads 0 and the loop is endless, so the silence can come just from the audio
    // being gone.
    EXPECT_FALSE(channel->playing());
    channel->stop();
}

// --- The SDL mixer backend --------------------------------------------------------------

class SdlAudioTest : public ::testing::Test {
protected:
    // The final 0 keeps a driver already set in the environment. This must run before an SdlAudio
    // opens the device, hence the suite-wide set-up.
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // Real time passes in the mixer; wait (bounded) for a condition.
    template <typename F>
    static bool waitFor(F done, int timeoutMs = 3000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // The condition is tested before the deadline, so one that already holds succeeds even on
        // a slow machine.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST_F(SdlAudioTest, OpensOrFallsBackToSilence) {
    SdlAudio audio(soundFolder());
    for (const char* name : {"snd1", "snd2", "bgsound"}) ASSERT_NE(audio.asset(name), nullptr) << name;
    EXPECT_EQ(audio.asset("fanfare"), nullptr);

    const auto music = audio.play(*audio.asset("bgsound"), kForever);
    // Without a device the assets are still found and play() still gives a handle, but nothing
    // sounds.
    if (!audio.opened()) {
        EXPECT_FALSE(music->playing());
        EXPECT_TRUE(audio.playingNow().empty());
        audio.stopAll();
        return;
    }
    EXPECT_TRUE(audio.loaded("bgsound"));
    EXPECT_TRUE(music->playing());
    const auto click = audio.play(*audio.asset("snd1"));
    // Asked straight after play(), while the click of 50 to 70 ms should still be sounding.
    EXPECT_EQ(audio.playingNow(), (Strings{"bgsound", "snd1"}));
    EXPECT_TRUE(waitFor([&] { return !click->playing(); }));
    EXPECT_TRUE(music->playing());  // looped: outlasts the click
    music->stop();
    EXPECT_FALSE(music->playing());
    EXPECT_TRUE(audio.playingNow().empty());
}

TEST_F(SdlAudioTest, StopAllHaltsEveryChannel) {
    SdlAudio audio(soundFolder());
    // Without a device the expectations below would hold trivially and prove nothing.
    if (!audio.opened()) GTEST_SKIP() << "no audio device, even the dummy one";
    const auto music = audio.play(*audio.asset("bgsound"), kForever);
    const auto chime = audio.play(*audio.asset("snd2"));
    audio.stopAll();
    EXPECT_FALSE(music->playing());
    EXPECT_FALSE(chime->playing());
    EXPECT_TRUE(audio.playingNow().empty());
}

TEST_F(SdlAudioTest, StaleHandleDoesNotStopTheChannelsNextSound) {
    SdlAudio audio(soundFolder(), 1);  // one channel, so the second play must reuse it
    if (!audio.opened()) GTEST_SKIP() << "no audio device, even the dummy one";
    const auto click = audio.play(*audio.asset("snd1"));
    // The lone channel must be free before the music can take it.
    ASSERT_TRUE(waitFor([&] { return !click->playing(); }));
    const auto music = audio.play(*audio.asset("bgsound"), kForever);
    ASSERT_TRUE(music->playing());
    // This handle's channel now carries the music, so stop() has to notice that its own sound is
    // over.
    click->stop();
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(audio.playingNow(), Strings{"bgsound"});
}

TEST_F(SdlAudioTest, MissingSoundFilesAreSilentNotFatal) {
    // No check of opened() is needed: with or without a device, a sound that was not loaded stays
    // silent.
    SdlAudio audio(soundFolder() / "nowhere");
    EXPECT_FALSE(audio.loaded("snd1"));
    const auto click = audio.play(*audio.asset("snd1"));
    EXPECT_FALSE(click->playing());
    click->stop();
    EXPECT_TRUE(audio.playingNow().empty());
}

TEST_F(SdlAudioTest, HandleOutlivingTheAudioIsSafe) {
    SoundChannelPtr music;
    {
        SdlAudio audio(soundFolder());
        music = audio.play(*audio.asset("bgsound"), kForever);
    }
    // Holds in either case, whether the device had opened or not.
    EXPECT_FALSE(music->playing());
    music->stop();
}

}  // namespace
}  // namespace mk

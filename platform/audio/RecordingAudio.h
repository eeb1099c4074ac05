#pragma once
// The headless audio: silent, but it keeps what the game asked to play and knows what would be
// heard now, measured against engine time. A one-shot counts as playing for the real length of
// its sound (times its repeats); the music, played with the largest repeat count, plays until
// it is stopped. This is what the driver's `expect playing` and `expect silent` check.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/services/Services.h"

namespace mk {

class RecordingAudio : public Audio {
public:
    struct Play {
        std::string name;
        int32_t repeats = 1;
        double startMs = 0.0;
    };

    // Lengths used when the sound's file cannot be read.
    static constexpr double kDefaultClickMs = 60.0;
    static constexpr double kDefaultChimeMs = 300.0;
    static constexpr double kDefaultMusicMs = 10000.0;

    // `nowMs` gives engine time. Sound lengths come from `soundFolder`/NAME.wav when given
    // and readable, else from the defaults above.
    explicit RecordingAudio(std::function<double()> nowMs,
                            std::optional<std::filesystem::path> soundFolder = std::nullopt);
    ~RecordingAudio() override;

    SoundAssetPtr asset(const std::string& name) override;
    SoundChannelPtr play(const SoundAsset& sound, int32_t repeats = 1) override;
    void stopAll() override;
    // Each playing sound's name once, in the order the sounds started.
    std::vector<std::string> playingNow() override;

    // Every play asked for, oldest first (stopping does not remove one).
    const std::vector<Play>& log() const;
    // The length of one pass of a sound (0 for an unknown name).
    double soundMs(const std::string& name) const;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::map<std::string, SoundAssetPtr, std::less<>> assets_;
    std::map<std::string, double, std::less<>> fileMs_;
};

}  // namespace mk

#pragma once
// Sound through SDL2_mixer. Every sound is a chunk on a mixer channel, the music included, so
// one loop serves all three and `stopAll` is a single halt. If the audio device cannot be
// opened (no sound card, a server without audio) the game carries on silently: assets are
// still answered and plays return handles that are never playing.
#include <filesystem>
#include <map>
#include <memory>

#include "platform/services/Services.h"

struct Mix_Chunk;

namespace mk {

class SdlAudio : public Audio {
public:
    static constexpr int kDefaultChannels = 16;

    // Opens the device and loads `soundFolder`/NAME.wav for each of the game's sounds; a sound
    // whose file does not load is silent.
    explicit SdlAudio(const std::filesystem::path& soundFolder, int channelCount = kDefaultChannels);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when the device could not be opened and everything is silent.
    bool opened() const;
    // True when the named sound's file was loaded (and so can be heard).
    bool loaded(const std::string& name) const;

    SoundAssetPtr asset(const std::string& name) override;
    // `repeats` 1 plays once, n plays n times; the largest 32-bit count loops until stopped.
    SoundChannelPtr play(const SoundAsset& sound, int32_t repeats = 1) override;
    void stopAll() override;
    // Each playing sound's name once, in mixer channel order.
    std::vector<std::string> playingNow() override;

    struct Mixer;

private:
    std::shared_ptr<Mixer> mixer_;
    std::map<std::string, SoundAssetPtr, std::less<>> assets_;
};

}  // namespace mk

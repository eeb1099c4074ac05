#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

#include "platform/audio/SoundNames.h"
#include "platform/audio/WavInfo.h"
#include "platform/services/RegularFile.h"

namespace mk {

// Shared with the channel handles, which may outlive the SdlAudio that made them.
struct SdlAudio::Mixer {
    bool open = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    // Per mixer channel: which playback holds it and what it plays. A channel is reused as
    // soon as its sound ends, so a handle proves it is still current by its generation.
    std::vector<uint64_t> generation;
    std::vector<std::string> playingName;

    bool current(int channel, uint64_t gen) const {
        return open && channel >= 0 && channel < static_cast<int>(generation.size()) &&
               generation[channel] == gen && Mix_Playing(channel) != 0;
    }
};

namespace {

class MixerChannel : public SoundChannel {
public:
    MixerChannel(std::weak_ptr<SdlAudio::Mixer> mixer, int channel, uint64_t generation)
        : mixer_(std::move(mixer)), channel_(channel), generation_(generation) {}

    void stop() override {
        const auto mixer = mixer_.lock();
        if (mixer && mixer->current(channel_, generation_)) Mix_HaltChannel(channel_);
    }
    bool playing() const override {
        const auto mixer = mixer_.lock();
        return mixer && mixer->current(channel_, generation_);
    }

private:
    std::weak_ptr<SdlAudio::Mixer> mixer_;
    int channel_;
    uint64_t generation_;
};

// What a play returns when nothing could be heard.
class SilentChannel : public SoundChannel {
public:
    void stop() override {}
    bool playing() const override { return false; }
};

}  // namespace

SdlAudio::SdlAudio(const std::filesystem::path& soundFolder, int channelCount)
    : mixer_(std::make_shared<Mixer>()) {
    for (std::string_view name : kSoundNames) {
        auto asset = std::make_shared<SoundAsset>(SoundAsset{std::string(name)});
        assets_.emplace(asset->name, asset);
    }

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("audio unavailable, running silently: %s", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("audio unavailable, running silently: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer_->open = true;
    const int channels = Mix_AllocateChannels(std::max(channelCount, 1));
    mixer_->generation.assign(channels, 0);
    mixer_->playingName.assign(channels, {});

    for (std::string_view name : kSoundNames) {
        const std::filesystem::path file = soundFolder / (std::string(name) + ".wav");
        // Read here, not by the mixer from the path: the mixer would wait on a FIFO and read a
        // device to its end.
        FileRead read = readRegularFile(file, kSoundFileBytes);
        if (!read.ok()) {
            SDL_Log("sound not loaded, it stays silent: %s", fileReadProblem(file, read).c_str());
            continue;
        }
        // The mixer decodes into a buffer of its own, so the bytes may go once it returns.
        SDL_RWops* rw = SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size()));
        if (Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr)
            mixer_->chunks.emplace(std::string(name), chunk);
        else
            SDL_Log("sound %s not loaded, it stays silent: %s", file.c_str(), Mix_GetError());
    }
}

SdlAudio::~SdlAudio() {
    if (!mixer_->open) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : mixer_->chunks) Mix_FreeChunk(chunk);
    mixer_->chunks.clear();
    mixer_->open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::opened() const { return mixer_->open; }

bool SdlAudio::loaded(const std::string& name) const { return mixer_->chunks.contains(name); }

SoundAssetPtr SdlAudio::asset(const std::string& name) {
    const auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second;
}

SoundChannelPtr SdlAudio::play(const SoundAsset& sound, int32_t repeats) {
    const auto chunk = mixer_->chunks.find(sound.name);
    if (!mixer_->open || chunk == mixer_->chunks.end()) return std::make_shared<SilentChannel>();

    // The mixer counts extra passes; -1 is "until halted".
    const int loops = repeats == std::numeric_limits<int32_t>::max() ? -1 : std::max<int32_t>(repeats, 1) - 1;
    const int channel = Mix_PlayChannel(-1, chunk->second, loops);
    if (channel < 0 || channel >= static_cast<int>(mixer_->generation.size()))
        return std::make_shared<SilentChannel>();  // every channel busy: this sound is dropped
    const uint64_t generation = ++mixer_->generation[channel];
    mixer_->playingName[channel] = sound.name;
    return std::make_shared<MixerChannel>(mixer_, channel, generation);
}

void SdlAudio::stopAll() {
    if (mixer_->open) Mix_HaltChannel(-1);
}

std::vector<std::string> SdlAudio::playingNow() {
    std::vector<std::string> names;
    if (!mixer_->open) return names;
    for (int ch = 0; ch < static_cast<int>(mixer_->playingName.size()); ++ch) {
        const std::string& name = mixer_->playingName[ch];
        if (Mix_Playing(ch) && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

}  // namespace mk

/*
 * Simulates playback by giving each sound an end time and comparing it with the clock the caller
 * supplies. play logs the request and creates a Playback record shared between the active list and
 * the returned handle, so a stop from either side is seen by both. Finished records are not
 * removed by a timer but swept out when play or playingNow runs.
 */
#include "platform/audio/RecordingAudio.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/audio/SoundNames.h"
#include "platform/audio/WavInfo.h"

namespace mk {

struct RecordingAudio::State {
    struct Playback {
        std::string name;
        double endMs = 0.0;  // infinity for the music
        bool stopped = false;
    };

    std::function<double()> nowMs;
    std::vector<Play> log;
    std::vector<std::shared_ptr<Playback>> active;  // in the order they started

    // The end is exclusive: a 300 ms sound started at 1000 is playing at 1299 and finished at
    // 1300.
    bool isPlaying(const Playback& p) const { return !p.stopped && nowMs() < p.endMs; }
    void dropFinished() {
        std::erase_if(active, [this](const auto& p) { return !isPlaying(*p); });
    }
};

namespace {

class RecordedChannel : public SoundChannel {
public:
    RecordedChannel(std::weak_ptr<RecordingAudio::State> state,
                    std::shared_ptr<RecordingAudio::State::Playback> playback)
        : state_(std::move(state)), playback_(std::move(playback)) {}

    // Each playback is its own record, so an old handle can only ever stop its own sound.
    void stop() override { playback_->stopped = true; }
    bool playing() const override {
        // The weak reference lets a handle outlive the RecordingAudio; once the state is gone,
        // playing() answers false and the clock is not called.
        const auto state = state_.lock();
        return state && state->isPlaying(*playback_);
    }

private:
    std::weak_ptr<RecordingAudio::State> state_;
    std::shared_ptr<RecordingAudio::State::Playback> playback_;
};

double defaultMs(std::string_view name) {
    // Unknown names would get the music's length here, so soundMs filters them out first.
    if (name == "snd1") return RecordingAudio::kDefaultClickMs;
    if (name == "snd2") return RecordingAudio::kDefaultChimeMs;
    return RecordingAudio::kDefaultMusicMs;
}

}  // namespace

RecordingAudio::RecordingAudio(std::function<double()> nowMs, std::optional<std::filesystem::path> soundFolder)
    : state_(std::make_shared<State>()) {
    state_->nowMs = std::move(nowMs);
    for (std::string_view name : kSoundNames) {
        auto asset = std::make_shared<SoundAsset>(SoundAsset{std::string(name)});
        assets_.emplace(asset->name, asset);
    }
    if (soundFolder) {
        for (std::string_view name : kSoundNames) {
            std::string refused;
            const auto info = readWavInfo(*soundFolder / (std::string(name) + ".wav"), &refused);
            // A file with no playable length is not stored, so soundMs falls back to the default
            // for it.
            if (info && info->durationMs() > 0.0) fileMs_.emplace(std::string(name), info->durationMs());
            if (!refused.empty()) std::fprintf(stderr, "murkhold: %s; the sound keeps its default length\n", refused.c_str());
        }
    }
}

RecordingAudio::~RecordingAudio() = default;

SoundAssetPtr RecordingAudio::asset(const std::string& name) {
    const auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second;
}

double RecordingAudio::soundMs(const std::string& name) const {
    if (!isSoundName(name)) return 0.0;
    const auto it = fileMs_.find(name);
    return it != fileMs_.end() ? it->second : defaultMs(name);
}

SoundChannelPtr RecordingAudio::play(const SoundAsset& sound, int32_t repeats) {
    const double now = state_->nowMs();
    // A count below one still plays the sound once, as a player would.
    const int32_t passes = std::max<int32_t>(repeats, 1);
    // The log keeps the count as asked, even below one; only the end time uses the corrected
    // passes.
    state_->log.push_back({sound.name, repeats, now});

    auto playback = std::make_shared<State::Playback>();
    playback->name = sound.name;
    // A 60 ms sound with 3 repeats started at 1000 ends at 1180. The largest count is tested first
    // and becomes infinity, which no clock reading reaches.
    playback->endMs = passes == std::numeric_limits<int32_t>::max()
                          ? std::numeric_limits<double>::infinity()
                          : now + soundMs(sound.name) * passes;
    state_->dropFinished();
    // A sound of length 0, as an unknown name has, ends the moment it starts and never enters the
    // list, though it is logged and gets a handle.
    if (state_->isPlaying(*playback)) state_->active.push_back(playback);
    return std::make_shared<RecordedChannel>(state_, playback);
}

void RecordingAudio::stopAll() {
    // Each record is marked before the list is cleared, because handles look at the record and not
    // at the list; clearing alone would leave them reporting a playing sound.
    for (const auto& p : state_->active) p->stopped = true;
    state_->active.clear();
}

std::vector<std::string> RecordingAudio::playingNow() {
    state_->dropFinished();
    std::vector<std::string> names;
    for (const auto& p : state_->active)
        if (std::find(names.begin(), names.end(), p->name) == names.end()) names.push_back(p->name);
    return names;
}

const std::vector<RecordingAudio::Play>& RecordingAudio::log() const { return state_->log; }

}  // namespace mk

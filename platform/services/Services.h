#pragma once
// The services the game calls beside the display tree. Each is a small interface with a real
// implementation and a headless one, so the game runs the same in a window and in tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace mk {

// Wall-clock time in milliseconds since 1 January 1970, as the save file keeps it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() = 0;
};

// Uniform numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next01() = 0;
};

// A sound the game can play: one of "snd1", "snd2", "bgsound".
struct SoundAsset {
    std::string name;
};
using SoundAssetPtr = std::shared_ptr<const SoundAsset>;

// One playback of a sound; stopping a finished playback does nothing.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};
using SoundChannelPtr = std::shared_ptr<SoundChannel>;

class Audio {
public:
    virtual ~Audio() = default;
    // The asset of a named sound (null if the sound is unknown).
    virtual SoundAssetPtr asset(const std::string& name) = 0;
    // Plays once when `repeats` is 1; the music passes the largest 32-bit count.
    virtual SoundChannelPtr play(const SoundAsset& sound, int32_t repeats = 1) = 0;
    virtual void stopAll() = 0;
    // Names of the sounds playing now (what `expect playing` checks).
    virtual std::vector<std::string> playingNow() = 0;
};

// The app-private folder. Writes are atomic: a crash never leaves half a file.
class Storage {
public:
    virtual ~Storage() = default;
    enum class ReadStatus { Ok, Missing, Unreadable };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::vector<uint8_t> bytes;
    };
    virtual ReadResult read(const std::string& name) = 0;
    // The first `maxBytes` of a file; a longer file is no error, the rest is never read.
    virtual ReadResult readFirst(const std::string& name, size_t maxBytes) {
        ReadResult r = read(name);
        if (r.bytes.size() > maxBytes) r.bytes.resize(maxBytes);
        return r;
    }
    // Removes what writes of `name` cut short by a crash or a kill left behind.
    virtual void removeUnfinishedWrites(const std::string& /*name*/) {}
    // What became of a write: the file replaced, or the errno of the step that stopped it, so
    // that whoever reports the failure can say why (a full disk reads differently from a
    // read-only one).
    struct WriteResult {
        int error = 0;
        explicit operator bool() const { return error == 0; }
        // The system's text for `error`, as strerror gives it ("No space left on device").
        std::string reason() const { return std::generic_category().message(error); }
    };
    // Writes the whole file (temp file, flush, rename). On failure the old file is as it was.
    virtual WriteResult writeAtomic(const std::string& name, const std::vector<uint8_t>& bytes) = 0;
    // Renames a file inside the folder (sets an unreadable save aside). False on failure.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool exists(const std::string& name) = 0;
    // Where `name` lies, as a message to the person at the machine should name it.
    virtual std::string describe(const std::string& name) const { return name; }
};

// Opens web links outside the app; anything but http and https is refused.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const std::string& url) = 0;
    static bool isWebLink(const std::string& url);
};

// Key-down of the Back key; a handler may stop the platform's own action (leaving the app).
struct BackKeyEvent {
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

// Activate, deactivate, exiting and the Back key, as the platform reports them.
class Lifecycle {
public:
    std::function<void()> onActivate, onDeactivate, onExiting;
    std::function<void(BackKeyEvent&)> onBackKey;
    // Ends the app at the end of the current tick.
    void quit() { quitRequested = true; }
    bool quitRequested = false;
};

struct PlatformInfo {
    bool android = false;
};

}  // namespace mk

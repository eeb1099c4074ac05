#pragma once
// Loads the bytes of a package from a file path or an http(s) address, on the loop.
//
// Downloads run on libcurl's multi interface, polled by an engine poller in the platform-event
// phase, so no second thread ever exists and every callback runs on the loop thread between
// other game code. A file load also finishes through a posted event, never inside `load`, so
// callers see one order of events whatever the source.
//
// Every load ends in exactly one of onComplete or onError, preceded by zero or more
// onProgress calls, unless it is cancelled: after cancel() (or the loader's destruction) none
// of its events fire, even those already due.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mk {

class Engine;

// How long a download may hold the player behind the download overlay, whose retry and back
// buttons are hidden until it ends. The values are for a level package of a few hundred
// kilobytes (the shipped ones are 150 to 200 KB) on the slowest mobile link still in use:
// GPRS, about 5 KB/s in practice, with pauses of several seconds at cell hand-overs.
//
// - connect 10 s: a mobile link may take seconds to wake its radio and resolve the name.
// - stall 15 s of nothing at all (no header, no byte): a server that accepts and then says
//   nothing. Timed here rather than with curl's low-speed limit, which averages over several
//   seconds and so fires late and unevenly.
// - low speed: under 1 KB/s on average for 20 s straight. A byte now and then resets the stall
//   timer but not this: a server trickling one byte a second is given up after 20 s instead
//   of holding the player until the total bound. 1 KB/s is a fifth of GPRS, so a slow but
//   real link never trips it; 20 s outlasts a hand-over pause.
// - total 120 s, however the bytes arrive: 3 times the largest shipped package at GPRS speed
//   (190 KB / 5 KB/s = 38 s), or a 1.8 MB package at EDGE's 15 KB/s. A worse link or a larger
//   package fails, and the player gets retry and back after two minutes at most.
//
// So a hostile or broken server holds one attempt for at most connect + 20 s when it trickles,
// and connect + 120 s when it keeps just above the minimum rate.
struct LoadLimits {
    long connectTimeoutMs = 10'000;
    long stallTimeoutMs = 15'000;
    // Bytes per second below which a download counts as too slow, and for how many seconds in a
    // row it may be; 0 for no check. Whole seconds: that is what libcurl measures in.
    long lowSpeedBytesPerSec = 1024;
    long lowSpeedWindowSec = 20;
    // Ceiling for the whole download; 0 for none.
    long totalTimeoutMs = 120'000;
    uint64_t maxBytes = 32ull << 20;
    long maxRedirects = 5;
};

struct LoadCallbacks {
    // bytesTotal is 0 while the size is unknown (no Content-Length).
    std::function<void(uint64_t bytesLoaded, uint64_t bytesTotal)> onProgress;
    std::function<void(std::vector<uint8_t> bytes)> onComplete;
    std::function<void(const std::string& message)> onError;
};

// True for "http://..." and "https://..." (scheme in any case).
bool isHttpLocation(const std::string& location);

class PackageLoader {
public:
    explicit PackageLoader(Engine& engine, LoadLimits limits = {});
    ~PackageLoader();  // cancels
    PackageLoader(const PackageLoader&) = delete;
    PackageLoader& operator=(const PackageLoader&) = delete;

    // Starts loading `location`: an http(s) address, or else a file path. Any other scheme
    // ("ftp://", "file://") fails with an error event. A load still running is cancelled first.
    void load(const std::string& location, LoadCallbacks callbacks);
    // Silences the running load for good and frees its connection on the next poll.
    void cancel();
    // A load was started and has neither ended nor been cancelled.
    bool busy() const;

    const LoadLimits& limits() const { return limits_; }

    struct State;  // shared with the poller or posted event, which may outlive the loader

private:
    Engine& engine_;
    LoadLimits limits_;
    std::shared_ptr<State> state_;
};

}  // namespace mk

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

struct LoadLimits {
    long connectTimeoutMs = 10'000;
    // A download that receives nothing (no header line, no body byte) for this long is given
    // up: a server that accepts and then says nothing. Timed here rather than with curl's
    // low-speed limit, which averages over several seconds and so fires late and unevenly.
    long stallTimeoutMs = 15'000;
    // Ceiling for the whole download, however slowly it trickles; 0 for none.
    long totalTimeoutMs = 300'000;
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

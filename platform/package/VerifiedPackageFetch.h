#pragma once
// Fetches a level package and hands it over only once it is proven and readable: first its
// detached signature ("<package>.sig"), then the package, whose signature is checked BEFORE a
// single byte of it is parsed, then the parse and the room validation. Whatever goes wrong
// (network, missing or wrong signature, bad package, rejected room) ends in one onError, which
// the shell treats as a failed download with retry and back.
//
// The check and the parse run off the loop thread (they take a large package longer than a
// frame); their end is handed back on it, through an engine poller, so the fetch counts as
// pending until then, like the download before it.
//
// Packages of the server (http) always need a signature. Packages that ship with the app may
// go without one (they are as trusted as the program beside them); when a ".sig" file lies
// beside one, it is checked all the same, so a build can sign its shipped levels too.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/package/LevelPackage.h"
#include "platform/package/OffLoopTask.h"
#include "platform/package/PackageLoader.h"

namespace mk {

enum class SignaturePolicy {
    Required,   // no signature, no package
    IfPresent,  // for file paths: check a ".sig" beside the package if there is one
};

struct FetchRequest {
    int32_t level = 0;            // the level number the signature must name
    std::string packageLocation;  // file path or http(s) address of the package
    std::string publicKeyHex;     // the publisher's key the app ships
    SignaturePolicy signature = SignaturePolicy::Required;
    // Empty: any room object is accepted. It runs on the check's own thread, and may still be
    // running after the fetch is cancelled or destroyed: what it captures must be its own (or
    // outlive the engine) and must not be touched by the loop thread meanwhile.
    RoomValidator validateRoom;
};

struct FetchCallbacks {
    std::function<void(uint64_t bytesLoaded, uint64_t bytesTotal)> onProgress;  // of the package
    std::function<void(LevelPackage package)> onComplete;
    std::function<void(const std::string& message)> onError;
};

// "<package location>.sig".
std::string signatureLocationFor(const std::string& packageLocation);

class VerifiedPackageFetch {
public:
    static constexpr uint64_t kMaxSignatureBytes = 4096;

    explicit VerifiedPackageFetch(Engine& engine, LoadLimits limits = {});
    ~VerifiedPackageFetch();  // cancels
    VerifiedPackageFetch(const VerifiedPackageFetch&) = delete;
    VerifiedPackageFetch& operator=(const VerifiedPackageFetch&) = delete;

    // Starts a fetch; one still running is cancelled first.
    void start(FetchRequest request, FetchCallbacks callbacks);
    // No event of the running fetch fires after this.
    void cancel();
    bool busy() const { return busy_; }

private:
    void loadPackage();
    void onPackage(std::vector<uint8_t> bytes);
    // The checked and parsed package, or why there is none, back on the loop thread.
    void onChecked(ParsedPackage parsed);
    void fail(const std::string& message);

    Engine& engine_;
    PackageLoader signatureLoader_;
    PackageLoader packageLoader_;
    FetchRequest request_;
    FetchCallbacks callbacks_;
    std::string signatureText_;
    bool checkSignature_ = false;
    bool busy_ = false;
    std::shared_ptr<OffLoopTask> check_;
};

}  // namespace mk

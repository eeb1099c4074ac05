#include "platform/package/VerifiedPackageFetch.h"

#include <filesystem>
#include <utility>

#include "platform/package/PackageBudget.h"
#include "platform/package/PackageSignature.h"

namespace mk {

namespace {

LoadLimits signatureLimits(LoadLimits limits) {
    limits.maxBytes = VerifiedPackageFetch::kMaxSignatureBytes;
    return limits;
}

// A package over the budget's size would be refused once read, so its download stops there.
LoadLimits packageLimits(LoadLimits limits) {
    if (limits.maxBytes == 0 || limits.maxBytes > kPackageBudget.packageBytes)
        limits.maxBytes = kPackageBudget.packageBytes;
    return limits;
}

}  // namespace

std::string signatureLocationFor(const std::string& packageLocation) { return packageLocation + ".sig"; }

VerifiedPackageFetch::VerifiedPackageFetch(Engine& engine, LoadLimits limits)
    : engine_(engine), signatureLoader_(engine, signatureLimits(limits)), packageLoader_(engine, packageLimits(limits)) {}

VerifiedPackageFetch::~VerifiedPackageFetch() { cancel(); }

void VerifiedPackageFetch::cancel() {
    signatureLoader_.cancel();
    packageLoader_.cancel();
    if (check_) check_->cancel();
    check_.reset();
    busy_ = false;
}

void VerifiedPackageFetch::start(FetchRequest request, FetchCallbacks callbacks) {
    cancel();
    request_ = std::move(request);
    callbacks_ = std::move(callbacks);
    signatureText_.clear();
    busy_ = true;

    const std::string sigLocation = signatureLocationFor(request_.packageLocation);
    checkSignature_ = true;
    if (request_.signature == SignaturePolicy::IfPresent && !isHttpLocation(request_.packageLocation)) {
        std::error_code ec;
        checkSignature_ = std::filesystem::exists(sigLocation, ec);
    }
    if (!checkSignature_) return loadPackage();

    signatureLoader_.load(sigLocation, {
        nullptr,
        [this](std::vector<uint8_t> bytes) {
            signatureText_.assign(bytes.begin(), bytes.end());
            loadPackage();
        },
        [this](const std::string& message) { fail("signature: " + message); },
    });
}

void VerifiedPackageFetch::loadPackage() {
    packageLoader_.load(request_.packageLocation, {
        [this](uint64_t loaded, uint64_t total) {
            if (callbacks_.onProgress) callbacks_.onProgress(loaded, total);
        },
        [this](std::vector<uint8_t> bytes) { onPackage(std::move(bytes)); },
        [this](const std::string& message) { fail(message); },
    });
}

void VerifiedPackageFetch::onPackage(std::vector<uint8_t> bytes) {
    // The thread gets copies of all it reads; the result is read only once it has finished.
    auto parsed = std::make_shared<ParsedPackage>();
    auto work = [parsed, bytes = std::move(bytes), check = checkSignature_, key = request_.publicKeyHex,
                 level = request_.level, signature = signatureText_, validate = request_.validateRoom] {
        try {
            // The signature comes first: unproven bytes never reach the parser.
            if (check)
                if (auto problem = verifyPackage(key, level, bytes, signature)) {
                    parsed->error = *problem;
                    return;
                }
            *parsed = parseLevelPackage(bytes, validate);
        } catch (const std::exception& e) {
            *parsed = {std::nullopt, std::string("the package could not be read: ") + e.what()};
        } catch (...) {
            // The work runs on a thread of its own, where an escaping exception ends the game.
            *parsed = {std::nullopt, "the package could not be read"};
        }
    };
    check_ = OffLoopTask::start(engine_, std::move(work), [this, parsed] { onChecked(std::move(*parsed)); });
}

void VerifiedPackageFetch::onChecked(ParsedPackage parsed) {
    check_.reset();
    if (!parsed.ok()) return fail(parsed.error);
    busy_ = false;
    // Moved out before the call: the receiver may start another fetch or drop this one.
    FetchCallbacks callbacks = std::exchange(callbacks_, {});
    if (callbacks.onComplete) callbacks.onComplete(std::move(*parsed.package));
}

void VerifiedPackageFetch::fail(const std::string& message) {
    busy_ = false;
    FetchCallbacks callbacks = std::exchange(callbacks_, {});
    if (callbacks.onError) callbacks.onError(message);
}

}  // namespace mk

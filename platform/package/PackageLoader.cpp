/*
 * Fetches a package's bytes over HTTP or from a regular file and reports progress, completion or
 * failure through callbacks. Each load has its own State, shared between the loader and the
 * closure it hands to the engine, so a State can outlive its loader. A download advances through
 * State::poll, which runs curl, reports progress, looks for the end of the transfer and then
 * checks the time bounds; a file is read in one posted step. Both paths end in complete() or
 * fail(), which between them call back at most once. Cancelling sets a flag that silences whatever
 * closures remain.
 */
#include "platform/package/PackageLoader.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <limits>
#include <mutex>
#include <utility>

#include "platform/display/Engine.h"
#include "platform/services/RegularFile.h"

namespace mk {

namespace {

void ensureCurl() {
    // curl's global setup has to come before its other calls. The once_flag keeps it to a single
    // run however many loads start, even from different threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string lowerPrefix(const std::string& text, size_t n) {
    std::string out = text.substr(0, n);
    // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte in a
    // path can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "scheme://" with a scheme other than http(s): refused rather than read as a file name.
bool hasForeignScheme(const std::string& location) {
    size_t mark = location.find("://");
    if (mark == std::string::npos || mark == 0) return false;
    for (size_t i = 0; i < mark; ++i) {
        unsigned char c = static_cast<unsigned char>(location[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return !isHttpLocation(location);
}

}  // namespace

bool isHttpLocation(const std::string& location) {
    return lowerPrefix(location, 7) == "http://" || lowerPrefix(location, 8) == "https://";
}

// How much later than the total bound curl itself gives up, should the loop not poll in time.
constexpr long kTotalBackstopMs = 5000;

// The state of one load, used for that load alone. curl holds raw pointers to this object and to
// its error buffer, so it must stay at one address until release() has run.
struct PackageLoader::State {
    LoadCallbacks callbacks;
    LoadLimits limits;
    bool cancelled = false;
    bool ended = false;

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::vector<uint8_t> body;
    bool statusChecked = false;
    std::string abortReason;  // why our own write callback stopped the transfer
    char errorBuffer[CURL_ERROR_SIZE] = {};
    uint64_t reportedLoaded = 0, reportedTotal = 0;
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point started = lastActivity;

    ~State() { release(); }

    // True until the load is cancelled or has ended. Each path that calls back checks it first,
    // which is what keeps a cancelled or finished load quiet.
    bool live() const { return !cancelled && !ended; }

    // The easy handle has to leave the multi handle before either is cleaned up. Clearing the
    // pointers makes a second call harmless, and there usually is one: complete() and fail()
    // release, then the destructor does so again.
    void release() {
        if (easy) {
            if (multi) curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (multi) {
            curl_multi_cleanup(multi);
            multi = nullptr;
        }
    }

    void progress(uint64_t loaded, uint64_t total) {
        // A poll that brought no new bytes repeats the same pair of numbers and is dropped here.
        if (!live() || (loaded == reportedLoaded && total == reportedTotal)) return;
        reportedLoaded = loaded;
        reportedTotal = total;
        if (callbacks.onProgress) callbacks.onProgress(loaded, total);
    }

    // The end callbacks are moved out first: the callee may drop the loader or start another load.
    void complete(std::vector<uint8_t> bytes) {
        if (!live()) return;
        // Set before the callback runs, so a callee that asks busy() sees the load as over, and a
        // nested end finds live() false.
        ended = true;
        release();
        LoadCallbacks cb = std::exchange(callbacks, {});
        if (cb.onComplete) cb.onComplete(std::move(bytes));
    }

    void fail(const std::string& message) {
        if (!live()) return;
        ended = true;
        release();
        LoadCallbacks cb = std::exchange(callbacks, {});
        if (cb.onError) cb.onError(message);
    }

    static size_t onWrite(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<State*>(user);
        const size_t length = size * count;
        if (!self->statusChecked) {
            // Refuse an error page at its first byte instead of downloading it.
            self->statusChecked = true;
            long status = 0;
            curl_easy_getinfo(self->easy, CURLINFO_RESPONSE_CODE, &status);
            // Anything but 200 is refused, other success codes included. Returning 0 for a chunk
            // that holds bytes makes curl end the transfer with a write error; finishTransfer then
            // reports abortReason instead of that error.
            if (status != 200) {
                self->abortReason = "download failed: the server answered HTTP " + std::to_string(status);
                return 0;
            }
        }
        // Checked before the insert, so the body never grows past the limit: with a limit of 1000
        // and 900 bytes held, a chunk of 200 is refused whole. This also covers a server that
        // announces no length or a false one.
        if (self->limits.maxBytes && self->body.size() + length > self->limits.maxBytes) {
            self->abortReason = "download failed: larger than " + std::to_string(self->limits.maxBytes) + " bytes";
            return 0;
        }
        self->body.insert(self->body.end(), data, data + length);
        self->lastActivity = std::chrono::steady_clock::now();
        return length;
    }

    static size_t onHeader(char*, size_t size, size_t count, void* user) {
        // Headers count as activity, so a server that answers but is slow to send its body is not
        // yet stalled. The full length must be returned, or curl aborts the transfer.
        static_cast<State*>(user)->lastActivity = std::chrono::steady_clock::now();
        return size * count;
    }

    bool stalled() const {
        // A limit of 0 turns the check off. The clock starts in startHttp, so time spent
        // connecting counts as silence too.
        return limits.stallTimeoutMs > 0 &&
               std::chrono::steady_clock::now() - lastActivity > std::chrono::milliseconds(limits.stallTimeoutMs);
    }

    // The total bound is timed here, like the stall, so that it is told apart from the
    // low-speed limit, which curl reports with the same code as its own timeouts.
    bool totalTimeReached() const {
        return limits.totalTimeoutMs > 0 &&
               std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(limits.totalTimeoutMs);
    }
    void failTotalTime() { fail("download failed: not done within " + std::to_string(limits.totalTimeoutMs) + " ms"); }
    // Both values are needed; with either at 0 the low-speed limit is neither given to curl nor
    // blamed for a timeout.
    bool lowSpeedChecked() const { return limits.lowSpeedBytesPerSec > 0 && limits.lowSpeedWindowSec > 0; }

    uint64_t announcedTotal() {
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // curl reports -1 when the server gave no length. That becomes 0, so progress callbacks
        // see a total of 0 for an unknown size.
        return length > 0 ? static_cast<uint64_t>(length) : 0;
    }

    void finishTransfer(CURLcode result) {
        // Our own reason goes first, because curl knows just that the write callback refused the
        // data. All the queries of the easy handle below must come before fail() or complete(),
        // which free it.
        if (!abortReason.empty()) return fail(abortReason);
        if (result == CURLE_FILESIZE_EXCEEDED)
            return fail("download failed: larger than " + std::to_string(limits.maxBytes) + " bytes");
        if (result == CURLE_OPERATION_TIMEDOUT) {
            // curl gives one code for its connect, total and low-speed timeouts, so the cause is
            // worked out in turn: our own total clock, then low speed if a connection was made,
            // and otherwise curl's own wording further down.
            if (totalTimeReached()) return failTotalTime();
            // Once connected, curl's only other clock is the low-speed limit.
            curl_off_t connectUs = 0;
            curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectUs);
            if (connectUs > 0 && lowSpeedChecked())
                return fail("download failed: slower than " + std::to_string(limits.lowSpeedBytesPerSec) +
                            " bytes/s for " + std::to_string(limits.lowSpeedWindowSec) + " s");
        }
        if (result != CURLE_OK) {
            std::string detail = errorBuffer[0] ? std::string(errorBuffer) : curl_easy_strerror(result);
            return fail("download failed: " + detail);
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Needed besides the check in onWrite, which does not run for a response without a body,
        // such as an empty 404.
        if (status != 200) return fail("download failed: the server answered HTTP " + std::to_string(status));
        complete(std::move(body));
    }

    // One poll of the transfer; false once the load is over, which drops the poller.
    bool poll() {
        // This is where a cancelled download frees its curl handles, on the first poll after the
        // cancel.
        if (!live()) {
            release();
            return false;
        }
        int running = 0;
        CURLMcode code = curl_multi_perform(multi, &running);
        if (code != CURLM_OK) {
            fail(std::string("download failed: ") + curl_multi_strerror(code));
            return false;
        }
        // Reported from here and not from onWrite, since the callee may cancel or start another
        // load, and curl's handles must not be freed from inside one of its own callbacks.
        if (statusChecked && abortReason.empty() && !body.empty()) progress(body.size(), announcedTotal());
        // The progress callback may have cancelled this load; going on would do work for a result
        // nobody receives.
        if (!live()) {
            release();
            return false;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                // Ends the load and frees the handles, which also invalidates the message, so the
                // loop must not go round again.
                finishTransfer(message->data.result);
                return false;
            }
        }
        // The time checks come after the transfer has run and its end was looked for. After a long
        // pause of the loop, bytes already waiting refresh lastActivity first, and a finished
        // download is delivered rather than reported as late.
        if (stalled()) {
            fail("download failed: nothing received for " + std::to_string(limits.stallTimeoutMs) + " ms");
            return false;
        }
        if (totalTimeReached()) {
            failTotalTime();
            return false;
        }
        return true;
    }

    bool startHttp(const std::string& url) {
        ensureCurl();
        multi = curl_multi_init();
        easy = curl_easy_init();
        // A false return may leave one or both handles set; the fail() that load() posts, or the
        // destructor, releases them.
        if (!multi || !easy) return false;
        started = lastActivity = std::chrono::steady_clock::now();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::onWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        // Keeps curl from using signals for its timeouts, which would be unsafe in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two schemes, so a server cannot point the loader at a
        // file or another protocol.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // With no redirects allowed, a 3xx answer is not followed and is refused as a status other
        // than 200.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &State::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        // Only a backstop for a loop that stops polling: the bound itself is checked on each poll.
        if (limits.totalTimeoutMs > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs + kTotalBackstopMs);
        if (lowSpeedChecked()) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSec);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedWindowSec);
        }
        if (limits.maxBytes)
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        // Loopback never goes through a proxy from the environment.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "murkhold-level-loader");
        return curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    void loadFile(const std::string& path) {
        // maxBytes 0 leaves the bound to the caller's budget, as for a download.
        const uint64_t limit = limits.maxBytes ? limits.maxBytes : std::numeric_limits<uint64_t>::max();
        // An oversized file is handled by the reader through this limit, not by a check
        // afterwards.
        FileRead read = readRegularFile(path, limit);
        if (!read.ok()) return fail(fileReadProblem(path, read));
        const uint64_t size = read.bytes.size();
        // An empty file reports no progress but still completes, with no bytes. If the progress
        // callback cancels, complete() does nothing.
        if (size > 0) progress(size, size);
        complete(std::vector<uint8_t>(read.bytes.begin(), read.bytes.end()));
    }
};

PackageLoader::PackageLoader(Engine& engine, LoadLimits limits) : engine_(engine), limits_(limits) {}

PackageLoader::~PackageLoader() { cancel(); }

void PackageLoader::cancel() {
    // The flag must be set before the share is dropped: a poller or posted step may still own the
    // State, and the flag is how it learns to stop. No callback is made for a cancel.
    if (state_) state_->cancelled = true;
    state_.reset();
}

bool PackageLoader::busy() const { return state_ && state_->live(); }

void PackageLoader::load(const std::string& location, LoadCallbacks callbacks) {
    // One loader runs one load at a time, so a new one silently replaces the old. The old State is
    // not reused, which keeps its late closures away from the new load.
    cancel();
    auto state = std::make_shared<State>();
    state->callbacks = std::move(callbacks);
    state->limits = limits_;
    state_ = state;

    if (isHttpLocation(location)) {
        if (!state->startHttp(location)) {
            // Handed to the engine instead of calling fail() here, so that setup errors, refused
            // schemes and file loads all report from a posted step. The closure's share keeps the
            // State alive until then.
            engine_.post([state] { state->fail("download failed: the transfer could not be set up"); });
            return;
        }
        engine_.addPoller([state] { return state->poll(); });
        return;
    }
    if (hasForeignScheme(location)) {
        engine_.post([state, location] { state->fail("cannot load " + location + ": only http and https are fetched"); });
        return;
    }
    engine_.post([state, location] { state->loadFile(location); });
}

}  // namespace mk

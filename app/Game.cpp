/*
 * Builds the game from the command line's choices and answers the script driver's questions about
 * it. The services are made first and lent to the engine as raw pointers, and the shell is built
 * after the engine. A headless game gets a clock that can be advanced and keeps a record of sounds
 * and links, while a windowed one gets the SDL and desktop versions. Advert and consent services
 * exist only with the Android option. Calls that need an absent service, handler or room answer
 * false or nullopt.
 */
#include "app/Game.h"

#include <SDL.h>

#include <cstdio>
#include <random>

#include "app/ScriptDriver.h"
#include "platform/services/DataRoot.h"
#include "platform/save/FileStorage.h"
#include "platform/backends/HeadlessBackend.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/backends/SdlWindowBackend.h"
#include "platform/services/RegularFile.h"
#include "runtime/RoomContext.h"
#include "shell/ShellAssembly.h"

namespace mk {

namespace {

// A script is a few hundred lines a player's actions long; the bound keeps a name that points at
// a device from being read for ever.
constexpr uint64_t kScriptFileBytes = 4u << 20;

// The match is exact and lower case; any other word makes consentEvent return false.
std::optional<ConsentStatus> consentStatus(const std::string& w) {
    if (w == "notdetermined") return ConsentStatus::NotDetermined;
    if (w == "required") return ConsentStatus::Required;
    if (w == "notrequired") return ConsentStatus::NotRequired;
    if (w == "obtained") return ConsentStatus::Obtained;
    return std::nullopt;
}

}  // namespace

Game::Game(const Options& options) : options_(options) {
    if (options.headless) {
        // The clock gets the address of enginePtr_, not its value, because the engine does not
        // exist yet. Until it does, the engine adds 0. With a start of 1000, engine time 500 and
        // an added 200, it reads 1700.
        auto clock = std::make_unique<VirtualClock>(options.clockMs.value_or(SystemClock().nowMs()), &enginePtr_);
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    } else if (options.clockMs) {
        clock_ = std::make_unique<ManualClock>(*options.clockMs);
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
    // A given seed makes a run repeatable; without one the seed comes from the system.
    random_ = std::make_unique<SeededRandom>(options.seed.value_or(std::random_device{}()));
    storage_ = std::make_unique<FileStorage>(options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir)
                                                             : std::nullopt);
    std::filesystem::path sounds = dataRoot() / "sounds";
    if (options.headless) {
        // The lambda reads enginePtr_ at each call, so it may be created before the engine and
        // gives 0 until then.
        audio_ = std::make_unique<RecordingAudio>([this] { return enginePtr_ ? enginePtr_->timeMs() : 0.0; }, sounds);
        auto links = std::make_unique<RecordingLinkOpener>();
        // links_ has only the base type, so the recorder's own pointer is kept for lastOpenedLink
        // before ownership moves.
        recordedLinks_ = links.get();
        links_ = std::move(links);
    } else {
        audio_ = std::make_unique<SdlAudio>(sounds);
        links_ = std::make_unique<DesktopLinkOpener>();
    }
    Services s;
    s.clock = clock_.get();
    s.random = random_.get();
    s.audio = audio_.get();
    s.storage = storage_.get();
    s.links = links_.get();
    s.platform.android = options.android;
    if (options.android) {
        ads_ = std::make_unique<ScriptedAdService>();
        consent_ = std::make_unique<ScriptedConsentService>();
        s.ads = ads_.get();
        s.consent = consent_.get();
    }
    engine_ = std::make_unique<Engine>(s);
    // Set before the shell is built, so that the virtual clock and the recorded audio already
    // follow engine time during its construction.
    enginePtr_ = engine_.get();
    ShellConfig config;
    if (options.levelServer) config.levelServer = *options.levelServer;
    shell_ = std::make_unique<ShellAssembly>(config);
}

Game::~Game() {
    // Shell and renderer go while the engine still lives. The services go after this body, so they
    // must stay alive until the engine is gone.
    shell_.reset();
    headless_.reset();
    engine_.reset();
}

ShellRoot& Game::shell() { return shell_->root(); }

int Game::runWindow() {
    std::string error;
    WindowOptions wo;
    wo.fullscreen = options_.fullscreen;
    auto window = SdlWindowBackend::open(*engine_, wo, &error);
    if (!window) {
        std::fprintf(stderr, "murkhold: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    window->run();
    return 0;
}

// Exit codes: 2 when the script cannot be read, 1 when a line is malformed or fails, 0 when all
// lines held.
int Game::runScript(const std::string& path) {
    FileRead script = readRegularFile(path, kScriptFileBytes);
    if (!script.ok()) {
        std::fprintf(stderr, "murkhold: cannot read script %s\n", fileReadProblem(path, script).c_str());
        return 2;
    }
    ScriptDriver driver(*this);
    ScriptResult r = driver.runText(script.bytes);
    if (!r.ok) {
        std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), r.line, r.message.c_str());
        return 1;
    }
    return 0;
}

std::optional<std::string> Game::screenLabel() { return shell().screen(); }

// Several clips may bear the name, so the first with a RoomContext counts. Null means that no room
// is hosted, and callers must check for it.
Clip* Game::hostedRoom() {
    auto rooms = ScriptDriver::resolve(engine_->stage().root(), "Gamemc");
    for (Clip* c : rooms)
        if (RoomContext::of(*c)) return c;
    return nullptr;
}

std::optional<std::string> Game::viewLabel() {
    Clip* room = hostedRoom();
    if (!room) return std::nullopt;
    return RoomContext::of(*room)->currentView();
}

// The name is checked first, so an unknown flag gives nullopt instead of a value that a check
// could match.
std::optional<double> Game::flag(const std::string& name) {
    Clip* room = hostedRoom();
    if (!room || !(RoomContext::isProgressFlag(name) || RoomContext::isTakenFlag(name))) return std::nullopt;
    return RoomContext::of(*room)->flag(name);
}

std::optional<long long> Game::coins() { return shell().kept.tcoin; }

bool Game::inputLocked() {
    if (shell().inputLocked()) return true;
    Clip* room = hostedRoom();
    return room && RoomContext::of(*room)->inputLocked();
}

// True means that a handler was there and ran; what it wrote into the event is not looked at.
bool Game::backKey() {
    Lifecycle& life = engine_->lifecycle();
    if (!life.onBackKey) return false;
    BackKeyEvent e;
    life.onBackKey(e);
    return true;
}

bool Game::activate(bool active) {
    Lifecycle& life = engine_->lifecycle();
    auto& handler = active ? life.onActivate : life.onDeactivate;
    if (!handler) return false;
    handler();
    return true;
}

// Moves only the clock's offset. Engine time stands still, so no frames or tweens run because of
// it.
bool Game::advanceClock(double ms) {
    if (!virtualClock_) return false;
    virtualClock_->advance(ms);
    return true;
}

bool Game::advertEvent(const std::string& event) {
    auto e = adEventFromName(event);
    if (!ads_ || !e) return false;
    ads_->deliver(*e);
    return true;
}

// Takes either "error" alone or three words, such as "required personalised available". There must
// be at least one word, which the driver's shape check ensures.
bool Game::consentEvent(const std::vector<std::string>& words) {
    if (!consent_) return false;
    if (words.size() == 1 && words[0] == "error") {
        consent_->scriptError();
    } else {
        auto status = consentStatus(words[0]);
        if (!status || words.size() != 3) return false;
        ConsentType type = words[1] == "personalised" ? ConsentType::Personalised : ConsentType::NonPersonalised;
        consent_->script(*status, type, words[2] == "available");
    }
    // Comes after the outcome has been set, since that is what the answer draws on.
    consent_->answerPending();
    return true;
}

std::optional<int> Game::consentFormsShown() {
    if (!consent_) return std::nullopt;
    return consent_->formsShown;
}

std::vector<std::string> Game::playingSounds() { return audio_->playingNow(); }

std::optional<std::string> Game::lastOpenedLink() {
    if (!recordedLinks_ || recordedLinks_->opened.empty()) return std::nullopt;
    return recordedLinks_->opened.back();
}

bool Game::saveShot(const std::string& path, std::string& error) {
    if (!headless_) {
        // The renderer is made at the first shot and kept for later ones; if that fails, the next
        // shot tries again.
        headless_ = HeadlessBackend::create(*engine_, 800, 480, &error);
        if (!headless_) return false;
    }
    headless_->render();
    if (!headless_->savePng(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace mk

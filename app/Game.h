#pragma once
// The game as one object: the services chosen by the command line, the engine, the shell and
// its parts, and (headless) what the script driver asks of them.
#include <memory>
#include <string>

#include "app/DriverHost.h"
#include "app/Options.h"
#include "platform/services/ClockAndRandom.h"
#include "platform/services/LinkOpeners.h"
#include "platform/services/ScriptedAds.h"

namespace mk {

class ShellRoot;
class ShellAssembly;
class HeadlessBackend;

class Game : public DriverHost {
public:
    explicit Game(const Options& options);
    ~Game() override;

    // Window: runs until the player quits. Returns the process exit code.
    int runWindow();
    // Headless: runs the script; returns 0 only if every check held.
    int runScript(const std::string& path);

    ShellRoot& shell();

    // DriverHost
    Engine& engine() override { return *engine_; }
    std::optional<std::string> screenLabel() override;
    std::optional<std::string> viewLabel() override;
    std::optional<double> flag(const std::string& name) override;
    std::optional<long long> coins() override;
    bool inputLocked() override;
    bool backKey() override;
    bool activate(bool active) override;
    bool advanceClock(double ms) override;
    bool advertEvent(const std::string& event) override;
    bool consentEvent(const std::vector<std::string>& words) override;
    std::vector<std::string> playingSounds() override;
    std::optional<std::string> lastOpenedLink() override;
    std::optional<int> consentFormsShown() override;
    bool saveShot(const std::string& path, std::string& error) override;

private:
    // The headless clock moves with the engine's virtual time, plus what `clock +MS` adds.
    class VirtualClock : public Clock {
    public:
        VirtualClock(double startMs, const Engine* const* engine) : startMs_(startMs), engine_(engine) {}
        double nowMs() override { return startMs_ + offsetMs_ + (*engine_ ? (*engine_)->timeMs() : 0); }
        void advance(double ms) { offsetMs_ += ms; }

    private:
        double startMs_, offsetMs_ = 0;
        const Engine* const* engine_;
    };
    Clip* hostedRoom();

    Options options_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<LinkOpener> links_;
    RecordingLinkOpener* recordedLinks_ = nullptr;
    std::unique_ptr<ScriptedAdService> ads_;
    std::unique_ptr<ScriptedConsentService> consent_;
    std::unique_ptr<Engine> engine_;
    const Engine* enginePtr_ = nullptr;
    std::unique_ptr<HeadlessBackend> headless_;
    std::unique_ptr<ShellAssembly> shell_;
};

}  // namespace mk

#pragma once
// The engine: one thread, one loop. Each tick runs, in order: input events (delivered by the
// backend before `tick`), platform events (downloads, adverts, lifecycle), delayed calls,
// tweens, then one timeline step for every playing clip when a frame is due. Time comes from
// the backend, so the headless backend can run it virtually and exactly.
#include <deque>
#include <limits>
#include <functional>
#include <memory>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/Scheduler.h"
#include "platform/services/Services.h"
#include "platform/display/Stage.h"

namespace mk {

class AdService;
class ConsentService;

struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    Audio* audio = nullptr;
    Storage* storage = nullptr;
    LinkOpener* links = nullptr;
    AdService* ads = nullptr;          // Android only
    ConsentService* consent = nullptr;  // Android only
    PlatformInfo platform;
};

class Engine {
public:
    static constexpr double kFrameRate = 30.0;
    static constexpr double kFrameMs = 1000.0 / kFrameRate;

    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the one most recently made and still alive).
    static Engine& current();
    static bool exists();

    Stage& stage() { return stage_; }
    // The pictures of this engine's game: its renderers draw them, its levels register theirs.
    ArtLibrary& art() { return art_; }
    Scheduler& scheduler() { return scheduler_; }
    Services& services() { return services_; }
    Lifecycle& lifecycle() { return lifecycle_; }

    // Queues a platform event to run in the next tick's platform-event phase.
    void post(std::function<void()> event);
    // A poller runs every tick in the platform-event phase (the download loop); it returns
    // false once it has nothing more to do and is then dropped.
    void addPoller(std::function<bool()> poller);
    bool hasPollers() const { return !pollers_.empty(); }

    // Advances the loop by `dtMs` of time; returns the number of timeline frames stepped.
    int tick(double dtMs);
    // How long a real-time loop may sleep before its next tick has work to do: 0 while events
    // wait or a tween runs; until the next timeline step while a clip plays through its frames
    // or a poller waits; until the next delayed call; infinity when nothing is scheduled.
    double msUntilWork() const;
    // The timeline clock does not run while nothing plays: after the loop slept with no clip
    // playing, the next tick steps no frame however long the sleep was, so an animation that
    // the waking event starts shows its first frame for a whole frame, as it would have had
    // the loop been awake.
    void restFrameClock() { restClock_ = true; }
    // Steps exactly one frame of time (headless `frames N`).
    void stepFrame() { tick(kFrameMs); }
    double timeMs() const { return timeMs_; }
    uint64_t framesStepped() const { return frames_; }

private:
    void runPlatformEvents();

    Services services_;
    ArtLibrary art_;  // outlives the stage: whatever draws or measures art goes first
    Lifecycle lifecycle_;
    Stage stage_;
    Scheduler scheduler_;
    std::deque<std::function<void()>> events_;
    std::vector<std::function<bool()>> pollers_;
    double timeMs_ = 0;
    double frameDebtMs_ = 0;
    bool restClock_ = false;
    uint64_t frames_ = 0;
    Engine* previous_ = nullptr;
};

// Shorthands the game code uses.
inline Scheduler& scheduler() { return Engine::current().scheduler(); }
inline Services& services() { return Engine::current().services(); }

}  // namespace mk

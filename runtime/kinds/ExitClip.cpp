// The exit clip `gate1`: the one thing in a level that moves the level root to "gover". Its
// animation runs with the room locked; at its last frame it gives the room its input back,
// silences everything and ends the level, in that order.
#include "platform/display/Engine.h"
#include "runtime/RoomContext.h"
#include "runtime/kinds/ClipKind.h"

namespace mk {

namespace {

constexpr int kExitFrames = 60;

std::vector<std::string> validateExit(const nlohmann::json&, const KindCheck& check) {
    std::vector<std::string> errors;
    int frames = check.framesOf("");
    if (frames != kExitFrames)
        errors.push_back("an ExitClip has " + std::to_string(kExitFrames) + " frames, its symbol has " +
                         std::to_string(frames));
    return errors;
}

void attachExit(Clip& clip, const nlohmann::json&, RoomContext&) {
    clip.setFrameScript(1, [](Clip& self) { self.stop(); });
    clip.setFrameScript(2, [](Clip& self) {
        if (RoomContext* room = RoomContext::of(self)) room->lockInput();
    });
    clip.setFrameScript(kExitFrames, [](Clip& self) {
        self.stop();
        RoomContext* room = RoomContext::of(self);
        if (!room) return;
        room->unlockInput();
        if (Engine::exists())
            if (Audio* audio = services().audio) audio->stopAll();
        // The level root's move removes the room (and this clip) before it returns: nothing of
        // the room may be touched after it.
        if (Clip* level = room->levelRoot()) level->stopAt("gover");
    });
}

}  // namespace

void registerExitClip(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateExit;
    kind.attach = attachExit;
    registry.add("ExitClip", std::move(kind));
}

}  // namespace mk

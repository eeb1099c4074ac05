// `StateMirror`: a display-only copy of another target (same frames, same item child) that
// shows the target's state and hides the item once it is taken. It takes no tap. It jumps to
// its rest frame by itself ("selfJump") or is stopped there by the View's restore. It may stand
// inside another child of the View ("name": "holder/mirror").
#include "runtime/kinds/KindSupport.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateMirror(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"rest", "flag", "selfJump", "item", "taken"}, out);
    int frames = check.framesOf("");
    checkFrame(j, "rest", 2, frames, "the rest frame within the clip's " + std::to_string(frames), out);
    checkProgressFlag(j, "flag", check, out);
    checkBool(j, "selfJump", out);
    if (j.contains("item") || j.contains("taken")) {
        std::string item = stringField(j, "item");
        if (item.empty() || check.framesOf(item) == 0) out.push_back("\"item\" must be a child of the mirror");
        checkTakenFlag(j, "taken", check, out);
    }
    return out;
}

void attachMirror(Clip& clip, const json& j, RoomContext&) {
    clip.handCursor = false;
    clip.mouseEnabled = false;
    clip.mouseChildren = false;
    int rest = intField(j, "rest");
    std::string flag = stringField(j, "flag"), item = stringField(j, "item"), taken = stringField(j, "taken");
    bool selfJump = mk::boolField(j, "selfJump");
    clip.setFrameScript(1, [=](Clip& self) {
        self.stop();
        RoomContext* room = RoomContext::of(self);
        if (selfJump && room && room->flag(flag) == 1) self.stopAt(rest);
    });
    clip.setFrameScript(rest, [=](Clip& self) {
        self.stop();
        RoomContext* room = RoomContext::of(self);
        if (!room || item.empty()) return;
        if (Clip* c = self.find(item); c && room->flag(taken) == 1) c->visible = false;
    });
}

void restoreMirror(Clip& clip, const json& j, RoomContext& room) {
    if (room.flag(stringField(j, "flag")) == 1) clip.stopAt(intField(j, "rest"));
}

}  // namespace

void registerStateMirror(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateMirror;
    kind.attach = attachMirror;
    kind.restore = restoreMirror;
    registry.add("StateMirror", std::move(kind));
}

}  // namespace mk

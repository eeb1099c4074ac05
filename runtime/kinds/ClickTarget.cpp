// `ClickTarget`: a target the player starts by tapping it (`clickOpen`), once, guarded by its
// flag. The target itself may be a RevealClip, a DoorClip, a MarkClip ("as", with that kind's
// fields in the same instance) or a clip with no behaviour of its own. The option "set" arms a
// pick-up of the View once every flag of a set is 1 (a set of targets all opened).
#include "runtime/kinds/DoorClip.h"
#include "runtime/kinds/RevealClip.h"

namespace mk {

namespace {

using namespace kinds;

int restOf(const json& j) { return intField(j, "rest", intField(j, "last")); }

Messages validateClick(const json& j, const KindCheck& check) {
    Messages out;
    std::string as = stringField(j, "as");
    std::vector<std::string> keys = {"guard", "move", "rest", "as", "set"};
    if (as == "RevealClip" || as == "DoorClip")
        for (const char* k : {"last", "lock", "frameFlag", "pickUp"}) keys.push_back(k);
    if (as == "DoorClip") keys.push_back("hotspot");
    allowOnly(j, keys, out);
    if (j.contains("as") && as != "RevealClip" && as != "DoorClip" && as != "MarkClip")
        out.push_back("\"as\" is \"RevealClip\", \"DoorClip\" or \"MarkClip\" (or left out for a plain target)");
    if (as == "RevealClip" || as == "DoorClip") checkRevealFields(j, check, false, out);
    if (as == "DoorClip") append(out, checkDoorFields(j, check));
    checkProgressFlag(j, "guard", check, out);
    std::string move = stringField(j, "move", "play");
    if (move != "play" && move != "stop") out.push_back("\"move\" is \"play\" (playFrom 2) or \"stop\" (stopAt 2)");
    int frames = check.framesOf("");
    if (frames < 2) out.push_back("a click target needs a frame 2, its symbol has " + std::to_string(frames));
    if (j.contains("rest") || !j.contains("last"))
        checkFrame(j, "rest", 2, frames, "the rest frame within the clip's " + std::to_string(frames), out);
    if (auto set = j.find("set"); set != j.end()) {
        Messages inner;
        if (!set->is_object()) {
            inner.push_back("must be {\"flags\", \"pickUp\"}");
        } else {
            allowOnly(*set, {"flags", "pickUp"}, inner);
            checkFlagList(*set, "flags", check, inner);
            if (!set->contains("pickUp")) inner.push_back("\"pickUp\" is missing");
            else append(inner, check.checkPickUp((*set)["pickUp"], "pickUp"));
            std::string name = stringField(set->value("pickUp", json::object()), "name");
            if (!name.empty() && check.framesOnView(check.view(), name) == 0)
                inner.push_back("pickUp " + inQuotes(name) + " does not stand on view " + inQuotes(check.view()));
        }
        for (auto& m : inner) out.push_back("\"set\": " + m);
    }
    return out;
}

void attachClick(Clip& clip, const json& j, RoomContext&) {
    std::string as = stringField(j, "as");
    FrameActions frames;
    if (as == "RevealClip") addRevealFrames(frames, j);
    if (as == "DoorClip") addDoorClipFrames(frames, j);
    // A plain target that plays comes to rest on its rest frame instead of looping.
    if (as.empty() && stringField(j, "move", "play") == "play") {
        frames.add(1, restAction());
        frames.add(restOf(j), restAction());
    }
    frames.install(clip);
}

// Idempotent: a pick-up already armed keeps its one handler, so it gives its item once.
void setTest(const json& j, RoomContext& room) {
    auto set = j.find("set");
    if (set == j.end()) return;
    if (!allFlagsSet(stringsOf(*set, "flags"), room)) return;
    auto offer = PickUpSpec::fromJson(set->value("pickUp", json::object()));
    if (!offer) return;
    Clip* pickUp = room.find(offer->name);
    if (!pickUp) return;
    if (pickUp->onClick && room.flag(offer->taken) == 0) return;
    room.armPickUp(*pickUp, *offer);
}

void clickOpen(Clip& target, const json& j) {
    ClipPtr keep = target.shared_from_this();
    RoomContext* room = RoomContext::of(target);
    if (!room) return;
    std::string guard = stringField(j, "guard");
    if (room->flag(guard) == 0) {
        if (stringField(j, "move", "play") == "stop")
            target.stopAt(2);
        else
            target.playFrom(2);
        room->setFlag(guard, 1);
    }
    setTest(j, *room);
}

void armClick(Clip& clip, const json& j, RoomContext& room) {
    clip.handCursor = true;
    clip.onClick = [j](Clip& self, PointerEvent&) { clickOpen(self, j); };
    if (room.flag(stringField(j, "guard")) == 1) clip.stopAt(restOf(j));
    setTest(j, room);
}

// For a hub's copies; the target's own View restores it when arming.
void restoreClick(Clip& clip, const json& j, RoomContext& room) {
    if (room.flag(stringField(j, "guard")) != 1) return;
    clip.stopAt(restOf(j));
    if (onCopy(j, room)) hideTakenItems(clip, pickUpsOf(j), room);
}

}  // namespace

void registerClickTarget(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateClick;
    kind.attach = attachClick;
    kind.arm = armClick;
    kind.restore = restoreClick;
    registry.add("ClickTarget", std::move(kind));
}

}  // namespace mk

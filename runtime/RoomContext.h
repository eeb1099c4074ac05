#pragma once
// The room as the clip kinds and the effect language see it: the RoomClip's flags, its input
// lock, its two effect sounds, its pick-ups and the View it shows. One RoomContext is the
// behaviour of each RoomClip (`Gamemc`) and dies with it.
//
// Flags live in the RoomClip's `fields` under their own names (`hit7`, `itmtaken4`), so a test
// or the headless driver can read them straight off the clip.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Clip.h"
#include "platform/display/Scheduler.h"
#include "platform/services/Services.h"

namespace mk {

struct RoomDescription;

inline constexpr const char* kDroppedIcon = "$dropped";

// A clickable object that gives one item (a room pick-up or a clip's item child).
struct PickUpSpec {
    std::string name;                // the child that is clicked (`axee`, `key1`)
    std::string icon;                // the InventoryIcon it shows (`obj1`)
    std::string taken;               // its TakenFlag (`itmtaken`)
    std::vector<std::string> hides;  // icons it replaces
    std::string counter;             // ItemCounter stepped up (`countNum`), empty for none
    // Reads {"name","icon","taken","hides","counter"}; nullopt when a required field is missing.
    static std::optional<PickUpSpec> fromJson(const nlohmann::json& j);
};

class RoomContext : public ClipBehaviour {
public:
    RoomContext(Clip& room, std::shared_ptr<const RoomDescription> description);

    // The room that `clip` belongs to (the clip itself or its nearest ancestor that is a
    // RoomClip); null once the clip has left its room.
    static RoomContext* of(const Clip& clip);

    Clip& room() { return room_; }
    const RoomDescription& description() const { return *description_; }

    // --- flags (ProgressFlags, TakenFlags and the ItemCounters `countNum`, `countNum1`) ---
    double flag(const std::string& name) const;
    void setFlag(const std::string& name, double value);
    static bool isProgressFlag(const std::string& name);  // hit, hit1 .. hit62
    static bool isTakenFlag(const std::string& name);     // itmtaken, itmtaken1 .. itmtaken35

    // --- the View shown ---
    const std::string& currentView() const;
    // stopAt of a View label on the RoomClip; its enterView has run when this returns (unless
    // called from the RoomClip's own frame script).
    void goToView(const std::string& label);
    // A clip by path ("side5", "side5/st1", "obj3", "closebtn") among the children shown now.
    // "$dropped" is the icon whose release runs the drop rules now (null at any other time), so a
    // rule that accepts either of two icons can use up the one that landed.
    Clip* find(const std::string& path) const;
    std::string droppedIcon;
    Clip* icon(const std::string& name) const { return find(name); }

    // --- input lock: a switch, not a count; the first unlock ends it ---
    void lockInput();
    void unlockInput();
    bool inputLocked() const;

    // --- sounds (bgSndObj -> bgChannel, bgSndObj1 -> bgChannel1) ---
    void playClickSound();
    void playPickUpSound();
    SoundAssetPtr bgSndObj, bgSndObj1;
    SoundChannelPtr bgChannel, bgChannel1;

    // --- pick-ups ---
    // Hand cursor on; TakenFlag 0: its click runs takeItem; otherwise hidden. Idempotent.
    void armPickUp(Clip& pickUp, const PickUpSpec& offer);
    // The same for the child `offer.name` of `owner`; false when there is no such child.
    bool armPickUpChild(Clip& owner, const PickUpSpec& offer);
    // The item given, every step in order (handler removed first, so a double tap gives one).
    void takeItem(Clip& pickUp, const PickUpSpec& offer);

    // --- ItemCounters (`countNum` shown in `txt`, `countNum1` in `txt1`) ---
    void stepCounter(const std::string& counter, int by);

    // --- the effect language (runtime/Effects.h), run on the View shown ---
    void runEffects(const nlohmann::json& list);
    bool holds(const nlohmann::json& condition) const;

    // The level root that holds the room, or null.
    Clip* levelRoot() const;
    Scheduler& scheduler();

private:
    Clip& room_;
    std::shared_ptr<const RoomDescription> description_;
};

}  // namespace mk

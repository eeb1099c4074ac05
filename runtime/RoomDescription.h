#pragma once
// The room description: what one room is, as data (views in frame order, what stands on each,
// hotspots, pick-ups, icons, drop rules, click handlers, restores, clip instances and the art's
// symbols). It is read from JSON, validated, and then interpreted by the RoomClip; nothing of a
// room is code. levels/README.md, the level authors' guide, describes every key.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Geometry.h"
#include "platform/package/PackageBudget.h"
#include "runtime/RoomContext.h"

namespace mk {

class ClipKindRegistry;

enum class ViewKind { Hub, Gate, CloseUp, Clue, Unreachable };

// A clip placed by the description: a child of a View, a control, an icon, a symbol's child.
struct Placement {
    std::string name;
    std::string symbol;
    Transform transform;
    Tint tint;
    bool visible = true;
};

struct HotspotDesc {
    std::string name;                 // the child clicked (`click1`)
    std::string to;                   // the View it leads to
    nlohmann::json hideWhen;          // condition; null for never
};

struct ViewDesc {
    std::string label;
    ViewKind kind = ViewKind::CloseUp;
    int frame = 0;                    // frame on the RoomClip
    std::string arming;               // a ClueView's ArmingFlag
    nlohmann::json art = nlohmann::json::array();  // static art parts of the view's picture
    std::vector<Placement> children;  // in drawing order, bottom first
    std::vector<HotspotDesc> hotspots;
    std::vector<PickUpSpec> pickUps;
    nlohmann::json restore = nlohmann::json::array();  // effect list, run in order on entry
    bool standsOn(const std::string& childName) const;
};

struct IconDesc {
    Placement placement;              // its position is its HomeSlot
    std::string examine;              // the View an ExamineIcon opens; empty otherwise
};

struct DropRuleDesc {
    std::string view;
    std::string target;
    std::vector<std::string> icons;
    nlohmann::json when;              // head condition; null for none
    nlohmann::json effects = nlohmann::json::array();
    std::string chain;                // rules with the same chain name form one chain
};

struct ClickDesc {
    std::string view;
    std::string target;               // child of the view (path allowed)
    nlohmann::json effects = nlohmann::json::array();
};

struct ClipInstanceDesc {
    std::string view;
    std::string name;                 // path from the View ("side1", "holder/mirror")
    std::string kind;
    nlohmann::json data;              // the whole instance object
};

struct CounterDesc {
    std::string name;                 // `countNum`
    Placement text;                   // the text field (`txt`)
};

struct TitleDesc {
    nlohmann::json art = nlohmann::json::array();
    Placement playButton;
};

struct RoomDescription {
    std::string fileName;
    int hubs = 1;
    std::vector<ViewDesc> views;      // frame order: views[i] is on frame i + 2
    std::vector<IconDesc> icons;
    std::vector<Placement> controls;  // closebtn, downbtn, gateicon (leftbtn, rightbtn)
    std::vector<CounterDesc> counters;
    std::vector<DropRuleDesc> dropRules;
    std::vector<ClickDesc> clicks;
    std::vector<ClipInstanceDesc> clips;
    nlohmann::json symbols = nlohmann::json::object();
    TitleDesc title;
    nlohmann::json endArt = nlohmann::json::array();
    Placement roomPlacement;          // where `Gamemc` stands on the level root

    const ViewDesc* view(const std::string& label) const;
    const IconDesc* icon(const std::string& name) const;
    const ClipInstanceDesc* clip(const std::string& view, const std::string& name) const;
};

using RoomDescriptionPtr = std::shared_ptr<const RoomDescription>;

struct ParsedRoom {
    RoomDescriptionPtr room;          // set exactly when `error` is empty
    std::string error;
    bool ok() const { return room != nullptr; }
};

// Validates and reads a room description. Messages name the file, the element and what is
// wrong: `room.json: drop rule 3 (view "img4"): target "side9" does not stand on view "img4"`.
// Rules, clicks, clips and views are numbered from 1 in the messages. With `artIds`, every art
// id the symbols and pictures name must be among them; with `artWeights`, the pictures each
// view, the title and the end show together must be within the budget of what is drawn at
// once. `kinds` defaults to the built-in kinds.
ParsedRoom parseRoomDescription(const nlohmann::json& room, const std::string& fileName,
                                const ClipKindRegistry* kinds = nullptr,
                                const std::set<std::string>* artIds = nullptr,
                                const ArtWeights* artWeights = nullptr);

// The check alone, for the package loader and the room checker: nullopt when sound.
std::optional<std::string> validateRoomDescription(const nlohmann::json& room, const std::string& fileName);

// Every problem found, not just the first (the checker tool lists them all).
std::vector<std::string> roomDescriptionProblems(const nlohmann::json& room, const std::string& fileName,
                                                 const ClipKindRegistry* kinds = nullptr,
                                                 const std::set<std::string>* artIds = nullptr,
                                                 const ArtWeights* artWeights = nullptr);

}  // namespace mk

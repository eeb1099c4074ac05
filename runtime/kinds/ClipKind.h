#pragma once
// Clip kinds: the behaviour of a room's targets and puzzles (reveal clips, doors, dials, tile
// boards, the exit clip ...). Each kind is written once in C++, in its own file in this folder;
// a room only names the kind of each instance and gives the kind's instance data (the JSON
// object of the instance in the room description's "clips" list).
//
// A kind plugs into the room through four hooks, all optional but `validate`:
//  - validate: checks one instance's data when the room description is read, so that a bad
//    package is refused before anything is built. Returns messages about the instance (the
//    caller prefixes the file and the instance), empty when the data is sound.
//  - attach:   runs when the instance's clip is created on its View (inside the clip's init, so
//    before its frame-1 script runs); installs frame scripts and handlers.
//  - arm:      runs in the View's enterView where the room arms pick-ups and click targets.
//  - restore:  runs where the View's restore list says {"restore": "<instance>"}, so restores
//    keep the order the room gives.
// Kinds must not keep a RoomContext& past the hook they were given it in: a frame script of a
// kind can outlive its room (the exit clip moves the level root away while it runs). Frame
// scripts and handlers find the room again with RoomContext::of(clip) and do nothing when it
// returns null.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Clip.h"

namespace mk {

class RoomContext;

// What a kind may ask about the room while it validates one instance.
class KindCheck {
public:
    virtual ~KindCheck() = default;
    // "hit".."hit62" and "itmtaken".."itmtaken35".
    virtual bool isProgressFlag(const std::string& name) const = 0;
    virtual bool isTakenFlag(const std::string& name) const = 0;
    bool isFlag(const std::string& name) const { return isProgressFlag(name) || isTakenFlag(name); }
    virtual bool isIcon(const std::string& name) const = 0;
    virtual bool isView(const std::string& label) const = 0;
    // The View the instance stands on.
    virtual const std::string& view() const = 0;
    // Frame count of a clip inside the instance ("keyclick", "mc/a1"; "" is the instance
    // itself), 0 when the instance's symbol has no such child on any frame.
    virtual int framesOf(const std::string& pathInInstance) const = 0;
    // Frame count of a child standing on another View ("side1", "side7/sward"), 0 if none.
    virtual int framesOnView(const std::string& view, const std::string& path) const = 0;
    // Frame of a label of the clip inside the instance, 0 when absent.
    virtual int frameOfLabel(const std::string& pathInInstance, const std::string& label) const = 0;
    // Messages about an effect list, a condition or a pick-up given inside the instance's data,
    // checked as if they ran on the instance's View. `where` names the field ("solve").
    virtual std::vector<std::string> checkEffects(const nlohmann::json& list, const std::string& where) const = 0;
    virtual std::vector<std::string> checkCondition(const nlohmann::json& cond, const std::string& where) const = 0;
    virtual std::vector<std::string> checkPickUp(const nlohmann::json& pickUp, const std::string& where) const = 0;
};

using KindHook = std::function<void(Clip& clip, const nlohmann::json& instance, RoomContext& room)>;

struct ClipKind {
    // True: the instance is the child of its View named by the instance's "name" (a path
    // "holder/inner" reaches a clip inside a child). False: the instance is a group that lives
    // on the room itself (a dial group); its hooks then get the RoomClip as `clip`, and
    // `attach` is never called.
    bool standsOnView = true;
    std::function<std::vector<std::string>(const nlohmann::json& instance, const KindCheck& check)> validate;
    KindHook attach;
    KindHook arm;
    KindHook restore;
};

class ClipKindRegistry {
public:
    // The kinds the runtime ships (registerBuiltinKinds), registered on first use.
    static ClipKindRegistry& builtin();
    // Adds or replaces a kind (tests add their own).
    void add(const std::string& name, ClipKind kind) { kinds_[name] = std::move(kind); }
    const ClipKind* find(const std::string& name) const {
        auto it = kinds_.find(name);
        return it == kinds_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [n, k] : kinds_) out.push_back(n);
        return out;
    }

private:
    std::map<std::string, ClipKind> kinds_;
};

// One line per kind in runtime/kinds/KindList.cpp. The list is explicit because kinds live in a
// static library, where a self-registering object file would be dropped by the linker.
void registerBuiltinKinds(ClipKindRegistry& registry);

// Each kind file defines its own registration function, e.g.
//   void registerExitClip(ClipKindRegistry& r) { r.add("ExitClip", ClipKind{...}); }
void registerExitClip(ClipKindRegistry& registry);

// Small helpers the kinds share for reading their instance data (the data has been validated,
// so these fall back quietly instead of throwing).
inline int intField(const nlohmann::json& j, const char* key, int fallback = 0) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
inline bool boolField(const nlohmann::json& j, const char* key, bool fallback = false) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
inline std::string stringField(const nlohmann::json& j, const char* key, const std::string& fallback = {}) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace mk

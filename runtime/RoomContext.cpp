/*
 * Keeps a room's state on its own clip: flags are entries in the clip's fields, the View is its
 * current label and the input lock is its two mouse switches. Code that holds only a clip gets
 * here through of(), which climbs the parents. Arming a pick-up reads its taken flag, and the
 * click it installs leads to takeItem, which sets that flag, so a later arming hides the object.
 * Effects and conditions are passed on to the effect language with this context as their target.
 */
#include "runtime/RoomContext.h"

#include <cmath>

#include "platform/display/Engine.h"
#include "runtime/Effects.h"
#include "runtime/LevelRoot.h"
#include "runtime/RoomDescription.h"

namespace mk {

namespace {

// "hit", "hit1".."hit<max>" style names: the bare stem or the stem and 1..max, no leading 0.
bool numberedName(const std::string& name, const std::string& stem, int max) {
    if (name.compare(0, stem.size(), stem) != 0) return false;
    std::string rest = name.substr(stem.size());
    if (rest.empty()) return true;
    // At most two digits get through, which also keeps stoi within range: with max 62, "hit7" and
    // "hit62" pass, "hit07" and "hit100" stop here, and "hit63" fails the last test.
    if (rest.size() > 2 || rest[0] == '0') return false;
    for (char c : rest)
        if (c < '0' || c > '9') return false;
    int n = std::stoi(rest);
    return n >= 1 && n <= max;
}

}  // namespace

std::optional<PickUpSpec> PickUpSpec::fromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    // A missing key and a value that is not a string both read as empty, so the required-field
    // test below covers both.
    auto s = [&](const char* k) {
        auto it = j.find(k);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    PickUpSpec p{s("name"), s("icon"), s("taken"), {}, s("counter")};
    if (p.name.empty() || p.icon.empty() || p.taken.empty()) return std::nullopt;
    if (auto it = j.find("hides"); it != j.end() && it->is_array())
        for (auto& h : *it)
            if (h.is_string()) p.hides.push_back(h.get<std::string>());
    return p;
}

RoomContext::RoomContext(Clip& room, std::shared_ptr<const RoomDescription> description)
    : room_(room), description_(std::move(description)) {}

RoomContext* RoomContext::of(const Clip& clip) {
    for (const Clip* c = &clip; c; c = c->parent())
        if (auto* ctx = c->behaviour<RoomContext>()) return ctx;
    return nullptr;
}

bool RoomContext::isProgressFlag(const std::string& name) { return numberedName(name, "hit", 62); }
bool RoomContext::isTakenFlag(const std::string& name) { return numberedName(name, "itmtaken", 35); }

// A flag never set reads as 0, and reading it adds no entry to the fields.
double RoomContext::flag(const std::string& name) const {
    auto it = room_.fields.find(name);
    return it == room_.fields.end() ? 0 : it->second;
}

void RoomContext::setFlag(const std::string& name, double value) { room_.fields[name] = value; }

const std::string& RoomContext::currentView() const { return room_.currentLabel(); }

void RoomContext::goToView(const std::string& label) { room_.stopAt(label); }

Clip* RoomContext::find(const std::string& path) const {
    if (path == kDroppedIcon) return droppedIcon.empty() ? nullptr : room_.find(droppedIcon);
    return path.empty() ? nullptr : room_.find(path);
}

// The room's own switches only: the shell's controls outside it stay live.
void RoomContext::lockInput() {
    room_.mouseEnabled = false;
    room_.mouseChildren = false;
}

void RoomContext::unlockInput() {
    room_.mouseEnabled = true;
    room_.mouseChildren = true;
}

// Reads one switch of the two, which is enough while lockInput and unlockInput write both
// together.
bool RoomContext::inputLocked() const { return !room_.mouseChildren; }

void RoomContext::playClickSound() {
    if (bgSndObj && Engine::exists() && services().audio) bgChannel = services().audio->play(*bgSndObj);
}

void RoomContext::playPickUpSound() {
    if (bgSndObj1 && Engine::exists() && services().audio) bgChannel1 = services().audio->play(*bgSndObj1);
}

void RoomContext::armPickUp(Clip& pickUp, const PickUpSpec& offer) {
    pickUp.handCursor = true;
    // enterView arms the pick-ups each time its View is entered, so an item already taken has to
    // be hidden again here.
    if (flag(offer.taken) != 0) {
        pickUp.visible = false;
        pickUp.onClick = nullptr;
        return;
    }
    pickUp.onClick = [offer](Clip& self, PointerEvent&) {
        if (RoomContext* room = RoomContext::of(self)) room->takeItem(self, offer);
    };
}

bool RoomContext::armPickUpChild(Clip& owner, const PickUpSpec& offer) {
    Clip* c = owner.find(offer.name);
    if (!c) return false;
    armPickUp(*c, offer);
    return true;
}

void RoomContext::takeItem(Clip& pickUp, const PickUpSpec& offer) {
    pickUp.onClick = nullptr;
    pickUp.visible = false;
    if (Clip* i = icon(offer.icon)) i->visible = true;
    for (auto& h : offer.hides)
        if (Clip* i = icon(h)) i->visible = false;
    setFlag(offer.taken, 1);
    if (!offer.counter.empty()) stepCounter(offer.counter, 1);
    playPickUpSound();
}

// The count stops at zero: stepping 1 by -1 stores 0 and hides the text, and a further -1 leaves
// it at 0. The flag is stored even when the description lists no such counter; then no text
// changes.
void RoomContext::stepCounter(const std::string& counter, int by) {
    double value = std::max(0.0, flag(counter) + by);
    setFlag(counter, value);
    for (auto& c : description_->counters) {
        if (c.name != counter) continue;
        if (Clip* text = find(c.text.name)) {
            text->setText(std::to_string(static_cast<int>(value)));
            text->visible = value > 0;
        }
    }
}

void RoomContext::runEffects(const nlohmann::json& list) { mk::runEffects(list, *this); }

bool RoomContext::holds(const nlohmann::json& condition) const { return evalCondition(condition, *this); }

// With no LevelRoot behaviour on any ancestor this falls back to the direct parent, so a caller
// that needs the behaviour must still test for it, as startRoom does.
Clip* RoomContext::levelRoot() const {
    for (Clip* c = room_.parent(); c; c = c->parent())
        if (c->behaviour<LevelRoot>()) return c;
    return room_.parent();
}

Scheduler& RoomContext::scheduler() { return Engine::current().scheduler(); }

}  // namespace mk

// `CollectionDisplay`: a set of items collected one by one into a display instead of the
// inventory. Each item of the set is a pick-up standing on some View; taking it shows its display
// icon (a child of the display), and the last one of the set, whichever it is, replaces the whole
// set by one composite InventoryIcon and sets the set flag. The display stands on every View
// where an item can be taken (one instance per View, with the same data) and arms the items of
// its View; on creation it shows the items taken so far, or none once the set is complete.
#include <set>

#include "platform/package/UntrustedText.h"
#include "runtime/kinds/KindSupport.h"

namespace mk {

namespace {

using namespace kinds;

Messages validateDisplay(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"items", "flag", "composite"}, out);
    checkProgressFlag(j, "flag", check, out);
    std::string composite = stringField(j, "composite");
    if (composite.empty())
        out.push_back("\"composite\" is missing (the icon that stands for the whole set)");
    else if (!check.isIcon(composite))
        out.push_back("\"composite\" " + inQuotes(composite) + " is no icon");
    auto items = j.find("items");
    if (items == j.end() || !items->is_array() || items->size() < 2) {
        out.push_back("\"items\" must list the set's items ({\"pickUp\", \"view\", \"display\", \"taken\"}), at least 2");
        return out;
    }
    std::set<std::string> displays, taken, pickUps;
    for (size_t i = 0; i < items->size(); ++i) {
        const json& item = (*items)[i];
        std::string where = "item " + std::to_string(i + 1) + ": ";
        if (!item.is_object()) {
            out.push_back(where + "must be {\"pickUp\", \"view\", \"display\", \"taken\"}");
            continue;
        }
        Messages inner;
        allowOnly(item, {"pickUp", "view", "display", "taken"}, inner);
        std::string pickUp = stringField(item, "pickUp"), view = stringField(item, "view"),
                    display = stringField(item, "display");
        if (!check.isView(view))
            inner.push_back("\"view\" " + describeJson(item.value("view", json())) + " is no view of the room");
        else if (pickUp.empty() || check.framesOnView(view, pickUp) == 0)
            inner.push_back("\"pickUp\" " + describeJson(item.value("pickUp", json())) + " does not stand on view " +
                            inQuotes(view));
        if (display.empty() || check.framesOf(display) == 0)
            inner.push_back("\"display\" " + describeJson(item.value("display", json())) + " is no child of the display");
        checkTakenFlag(item, "taken", check, inner);
        if (!display.empty() && !displays.insert(display).second) inner.push_back(inQuotes(display) + " is shown twice");
        std::string t = stringField(item, "taken");
        if (!t.empty() && !taken.insert(t).second) inner.push_back(inQuotes(t) + " serves two items");
        if (!pickUp.empty() && !pickUps.insert(view + "/" + pickUp).second) inner.push_back(inQuotes(pickUp) + " is listed twice");
        for (auto& m : inner) out.push_back(where + m);
    }
    return out;
}

bool setComplete(const json& j, const RoomContext& room) {
    for (auto& item : j.value("items", json::array()))
        if (room.flag(stringField(item, "taken")) != 1) return false;
    return true;
}

void showTaken(Clip& display, const json& j, const RoomContext& room) {
    bool complete = room.flag(stringField(j, "flag")) == 1;
    for (auto& item : j.value("items", json::array()))
        if (Clip* icon = display.find(stringField(item, "display")))
            icon->visible = !complete && room.flag(stringField(item, "taken")) == 1;
}

// The set's own takeItem: the item goes to the display, not the inventory; the last one turns
// the set into its composite icon, once.
void collect(Clip& pickUp, const json& j, const json& item) {
    RoomContext* room = RoomContext::of(pickUp);
    if (!room) return;
    pickUp.onClick = nullptr;
    pickUp.visible = false;
    Clip* display = room->find(stringField(j, "name"));
    if (display)
        if (Clip* icon = display->find(stringField(item, "display"))) icon->visible = true;
    room->setFlag(stringField(item, "taken"), 1);
    room->playPickUpSound();
    std::string flag = stringField(j, "flag");
    if (setComplete(j, *room) && room->flag(flag) == 0) {
        if (Clip* composite = room->icon(stringField(j, "composite"))) composite->visible = true;
        room->setFlag(flag, 1);
        if (display) showTaken(*display, j, *room);
    }
}

void attachDisplay(Clip& clip, const json& j, RoomContext&) {
    clip.setFrameScript(1, [j](Clip& self) {
        self.stop();
        if (RoomContext* room = RoomContext::of(self)) showTaken(self, j, *room);
    });
}

// The items standing on the View shown; like every pick-up, a taken one is hidden.
void armItems(Clip&, const json& j, RoomContext& room) {
    for (auto& item : j.value("items", json::array())) {
        if (stringField(item, "view") != room.currentView()) continue;
        Clip* pickUp = room.find(stringField(item, "pickUp"));
        if (!pickUp) continue;
        pickUp->handCursor = true;
        if (room.flag(stringField(item, "taken")) != 0) {
            pickUp->visible = false;
            pickUp->onClick = nullptr;
            continue;
        }
        pickUp->onClick = [j, item](Clip& self, PointerEvent&) { collect(self, j, item); };
    }
}

}  // namespace

void registerCollectionDisplay(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateDisplay;
    kind.attach = attachDisplay;
    kind.arm = armItems;
    registry.add("CollectionDisplay", std::move(kind));
}

}  // namespace mk

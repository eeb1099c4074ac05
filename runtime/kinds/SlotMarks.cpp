/*
 * Checks a slot list before use and later turns the slot flags into what the player sees. Both
 * functions read the same "slots" array: checkSlotList gathers messages for it, and showMarks
 * looks up each mark and its flag anew on each call, so it can be run again whenever the flags may
 * have changed.
 */
#include "runtime/kinds/SlotMarks.h"

#include <set>

namespace mk::kinds {

void checkSlotList(const json& j, const KindCheck& check, MarkLook look, Messages& out) {
    auto slots = j.find("slots");
    if (slots == j.end() || !slots->is_array() || slots->empty()) {
        out.push_back("\"slots\" must list the slot marks ({\"name\", \"flag\"})");
        return;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < slots->size(); ++i) {
        const json& s = (*slots)[i];
        Messages inner;
        if (!s.is_object()) {
            out.push_back("slot " + std::to_string(i + 1) + " must be {\"name\", \"flag\"}");
            // The field checks below need an object, so this entry is left and the next one
            // examined.
            continue;
        }
        allowOnly(s, {"name", "flag"}, inner);
        std::string name = stringField(s, "name");
        int frames = name.empty() ? 0 : check.framesOf(name);
        if (frames == 0)
            inner.push_back("\"name\" must be a child of the target");
        else if (look == MarkLook::VisibleFrame2 && frames < 2)
            inner.push_back(inQuotes(name) + " needs a frame 2 to show it filled");
        if (!name.empty() && !names.insert(name).second) inner.push_back(inQuotes(name) + " is listed twice");
        checkProgressFlag(s, "flag", check, inner);
        for (auto& m : inner) out.push_back("slot " + std::to_string(i + 1) + ": " + m);
    }
}

void showMarks(Clip& clip, const json& j, const std::string& holder, MarkLook look, const RoomContext& room) {
    Clip* in = holder.empty() ? &clip : clip.find(holder);
    if (!in) return;
    for (auto& s : j.value("slots", json::array())) {
        Clip* mark = in->find(stringField(s, "name"));
        if (!mark) continue;
        bool filled = room.flag(stringField(s, "flag")) == 1;
        mark->visible = filled;
        // An empty mark is only hidden; its frame is not set back.
        if (filled && look == MarkLook::VisibleFrame2) mark->stopAt(2);
    }
}

}  // namespace mk::kinds

/*
 * Handles a set of dials without knowing where they stand: the caller passes a lookup, which a
 * dial group answers from the room and a dial lock from inside its own clip. Names and targets are
 * paired by index, so dialsOf reads two lists that checkDials has to have found equally long.
 */
#include "runtime/kinds/Dial.h"

#include "platform/package/UntrustedText.h"

namespace mk::kinds {

DialSet dialsOf(const json& j) { return {stringsOf(j, "dials"), intsOf(j, "targets")}; }

// Lists of unequal length count as unsolved. With targets 3 and 5, dials on 3 and 4 fail at the
// second one.
bool dialsOnTarget(const DialSet& dials, const std::function<Clip*(const std::string&)>& find) {
    if (dials.names.size() != dials.targets.size()) return false;
    for (size_t i = 0; i < dials.names.size(); ++i) {
        Clip* d = find(dials.names[i]);
        if (!d || d->currentFrame() != dials.targets[i]) return false;
    }
    return true;
}

// Places the dials directly, without a click, so no solve test runs; a dial that is not found is
// skipped.
void putDialsOnTarget(const DialSet& dials, const std::function<Clip*(const std::string&)>& find) {
    for (size_t i = 0; i < dials.names.size() && i < dials.targets.size(); ++i)
        if (Clip* d = find(dials.names[i])) d->stopAt(dials.targets[i]);
}

// Clip::stepForward already stays on the last frame: a dial has no wrap.
void stepDial(Clip& dial) { dial.stepForward(); }

void checkDials(const json& j, const std::function<int(const std::string&)>& framesOf, Messages& out) {
    auto d = j.find("dials"), t = j.find("targets");
    if (d == j.end() || !d->is_array() || d->empty()) {
        out.push_back("\"dials\" must list the dials' names");
        return;
    }
    if (t == j.end() || !t->is_array() || t->size() != d->size()) {
        out.push_back("\"targets\" must give one frame for each of the " + std::to_string(d->size()) + " dials");
        return;
    }
    for (size_t i = 0; i < d->size(); ++i) {
        if (!(*d)[i].is_string()) {
            out.push_back("dial " + std::to_string(i + 1) + " must be a name");
            continue;
        }
        std::string name = (*d)[i].get<std::string>();
        int frames = framesOf(name);
        if (frames == 0) {
            out.push_back("dial " + inQuotes(name) + " is not there");
            continue;
        }
        if (!(*t)[i].is_number_integer() || (*t)[i].get<int>() < 1) {
            out.push_back("dial " + inQuotes(name) + ": target " + describeJson((*t)[i]) + " must be a frame number");
            continue;
        }
        int target = (*t)[i].get<int>();
        // A dial stays on its last frame, so a target of 7 on a 6-frame dial could never be
        // reached.
        if (target > frames)
            out.push_back("dial " + inQuotes(name) + ": target " + std::to_string(target) + " is beyond its " +
                          std::to_string(frames) + " frames");
    }
}

}  // namespace mk::kinds

#pragma once
// `Dial`: a clip without scripts whose frame is its value. A click that its group lets through
// steps it one frame forward; it never wraps and never goes back (only a new entry of its View,
// which creates it anew, starts it from 1 again). Dial groups and dial-lock clips share this.
#include <functional>

#include "runtime/kinds/KindSupport.h"

namespace mk::kinds {

struct DialSet {
    std::vector<std::string> names;  // paths: on the View (a group) or inside the clip (a lock)
    std::vector<int> targets;        // the frame each must show
};

DialSet dialsOf(const json& instance);  // "dials" and "targets"
// Every dial found shows its target (a missing dial never counts as set).
bool dialsOnTarget(const DialSet& dials, const std::function<Clip*(const std::string&)>& find);
void putDialsOnTarget(const DialSet& dials, const std::function<Clip*(const std::string&)>& find);
void stepDial(Clip& dial);

// "dials" and "targets": as many targets as dials, each within the frames of its dial.
void checkDials(const json& instance, const std::function<int(const std::string&)>& framesOf, Messages& out);

}  // namespace mk::kinds

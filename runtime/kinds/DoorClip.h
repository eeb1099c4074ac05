#pragma once
// The door's own frames and checks, shared with click targets that are doors.
#include "runtime/kinds/KindSupport.h"

namespace mk::kinds {

void addDoorClipFrames(FrameActions& frames, const json& instance);
Messages checkDoorFields(const json& instance, const KindCheck& check);  // the "hotspot"

}  // namespace mk::kinds

#pragma once
// The staged target's fields ("rests", "locks", "pickUp", "restore"), shared with the kinds that
// are staged targets with more of their own (a station with slots, a door with a hotspot).
#include "runtime/kinds/KindSupport.h"

namespace mk::kinds {

// Checks the staged fields (not the list of allowed keys, which is the caller's).
void checkStagedFields(const json& instance, const KindCheck& check, Messages& out);
// "restore" required, giving each stage's rest frame in stage order: a re-entered View shows the
// target as far as it got.
void checkEveryStageRestored(const json& instance, Messages& out);
// Rests stop, locks lock and unlock, the last rest arms the "pickUp".
void addStagedFrames(FrameActions& frames, const json& instance);
// stopAt the rest of every stage whose flag is 1, in stage order; a hub's picture copy also
// hides the items already taken.
void restoreStages(Clip& clip, const json& instance, RoomContext& room);

}  // namespace mk::kinds

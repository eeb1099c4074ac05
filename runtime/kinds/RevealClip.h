#pragma once
// The one-way animation that doors and click targets build on: rests on 1, optionally locks the
// room from frame 2, may set a flag on a frame F on the way, and rests on its last frame L,
// giving the input back and arming its item children there.
#include "runtime/kinds/KindSupport.h"

namespace mk::kinds {

// The fields "last", "lock", "frameFlag" and "pickUp"; "flag" (the restore flag) is checked
// only when `needsFlag` (a click target brings its own guard flag instead).
void checkRevealFields(const json& instance, const KindCheck& check, bool needsFlag, Messages& out);
void addRevealFrames(FrameActions& frames, const json& instance);
// Moves the clip to L by stopAt, so nothing between runs: no lock, no frame-F flag. On a hub's
// picture copy it only shows L, hiding the items already taken.
void showRevealOpen(Clip& clip, const json& instance, RoomContext& room);

}  // namespace mk::kinds

#pragma once
// Slot marks: children of a target that show which of its slots the room has filled, each bound
// to one slot flag. Shared by the kinds built on slots (the placement board, the cooking station).
#include <string>

#include "runtime/kinds/KindSupport.h"

namespace mk::kinds {

enum class MarkLook {
    Visible,        // a filled mark is shown, an empty one hidden
    VisibleFrame2,  // the same, and a filled mark also stops on its frame 2 (its filled look)
};

// "slots": [{"name": child (path inside the clip), "flag": ProgressFlag}, ...], at least one,
// no child twice. With `look` VisibleFrame2 every mark needs a frame 2.
void checkSlotList(const json& instance, const KindCheck& check, MarkLook look, Messages& out);
// Shows the marks inside `holder` ("" = the clip itself, "win" = an inner copy) from the flags.
void showMarks(Clip& clip, const json& instance, const std::string& holder, MarkLook look, const RoomContext& room);

}  // namespace mk::kinds

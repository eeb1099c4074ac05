#pragma once
// The lines the save prints on standard error. The player sees nothing: a save that cannot be
// written or read never stops the game. But whoever looks after the machine (a full disk, a
// read-only or missing data folder, an edited file) learns which file and why, in one line of
// the same form as the level checker's: the file, then what is wrong with it.
#include <string>

#include "platform/services/Services.h"

namespace mk::savereport {

// A write that did not replace the save at `where`; the game plays on and the next write
// carries the whole record.
void saveFailed(const std::string& where, const Storage::WriteResult& failure);

}  // namespace mk::savereport

#pragma once
// The lines the save prints on standard error. The player sees nothing: a save that cannot be
// written or read never stops the game. But whoever looks after the machine (a full disk, a
// read-only or missing data folder, an edited file) learns which file and why, in one line of
// the same form as the level checker's: the file, then what is wrong with it.
#include <optional>
#include <string>

#include "platform/services/Services.h"

namespace mk::savereport {

// A write that did not replace the save at `where`; the game plays on and the next write
// carries the whole record.
void saveFailed(const std::string& where, const Storage::WriteResult& failure);
// A save at `where` that could not be the record, and the name it was moved to, if it was.
void setAside(const std::string& where, const std::string& whatIsWrong, const std::optional<std::string>& movedTo);

}  // namespace mk::savereport

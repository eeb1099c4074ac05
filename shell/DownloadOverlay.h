#pragma once
// The download overlay `server_load`: a panel over the level list with the progress bar
// `progress_bar` (frame N shows N percent, frame 1 also stands for 0), the percentage text
// `txt`, the picture `error_mc` shown when a download failed, and the two buttons of that
// state, `refresh_btn` (retry) and `home_btn` (back). Layout only: the level host arms it.
#include "platform/display/Symbol.h"

namespace mk::downloadoverlay {

constexpr int kProgressFrames = 100;
// The overlay's caption while a package loads, and once it has failed: the percentage stays
// where the load stopped, so the caption alone says that the room will not open.
constexpr const char* kOpeningCaption = "Opening the room";
constexpr const char* kFailedCaption = "Could not open the room";

SymbolPtr serverLoad();

}  // namespace mk::downloadoverlay

#pragma once
// A loaded level is attached only once the window can draw its title without rasterising it on
// the loop: the download overlay stays up meanwhile and the loop keeps its frames, instead of
// one frame holding it for the title's first raster. Headless nothing makes pictures ahead, so
// there the level is attached at once and a script sees the same order of events as ever.
#include <functional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Symbol.h"

namespace mk {

// Calls `then` once what `symbol` first shows, placed at `at` (stage units), is made: at once
// when nothing makes expected pictures, and after `maxWaitMs` of real time at the latest
// (a picture that slow is better made by its frame than waited for). Drops it all, `then`
// unmade, if `stillWanted` turns false first.
void whenPictureMade(const std::string& name, SymbolPtr symbol, const Matrix& at, std::function<bool()> stillWanted,
                     std::function<void()> then, double maxWaitMs);

}  // namespace mk

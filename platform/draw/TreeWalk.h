#pragma once
// The display tree walked into a frame's quads, in drawing order: each clip's own frame's art
// first, then its children in order; transforms compose parent after child and tints multiply.
// A clip's outer glow is stamped before the clip itself (GlowStamps.h), a text field's line is
// made as the walk meets it (TextLines.h), and what lands wholly off the output is left out.
// The clips met at rest are noted, for their timelines to be asked for ahead.
#include "platform/display/Clip.h"
#include "platform/display/Geometry.h"
#include "platform/draw/FrameQuad.h"
#include "platform/draw/TextLines.h"

namespace mk {

class ArtLibrary;
class Scheduler;

// Appends the quads of the tree under `root` to `out`, `toOutput` taking the root's parent's
// units to the outW x outH output's pixels, its pictures found in `art`. `scheduler` (may be
// null) tells which clips' scales are being animated.
void walkTree(const Clip& root, const Matrix& toOutput, int outW, int outH, const Scheduler* scheduler,
              const ArtLibrary& art, TextLines& text, FrameList& out);

}  // namespace mk

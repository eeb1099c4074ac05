#pragma once
// A symbol is the definition a Clip is made from: its frames, their labels, the art drawn
// on each frame and the child instances that stand on each frame. Symbols are immutable
// once built and are shared by every Clip made from them; behaviour is attached in C++ by
// the `init` hooks, never stored in the data.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace mk {

class Clip;
struct Symbol;
using SymbolPtr = std::shared_ptr<const Symbol>;
using ClipInit = std::function<void(Clip&)>;

// One piece of art drawn on a frame: an SVG picture (by id in the ArtLibrary) placed with a
// transform and tinted. Keyframes are already interpolated: every frame lists its own values.
struct ArtPart {
    std::string art;
    Transform transform;
    Tint tint;
    bool operator==(const ArtPart&) const = default;
};

// Text drawn by a text-field child; the box is in the child's own coordinates.
enum class TextAlign { Left, Center, Right };
struct TextStyle {
    double sizePx = 20;
    Rgba color{255, 255, 255, 255};
    TextAlign align = TextAlign::Center;
    bool bold = true;
    double boxW = 100, boxH = 30;
};

// A child instance standing on a frame. A child with the same `name` and `symbol` on two
// consecutive frames is the same clip and lives on with its state; otherwise it is created
// anew on its frame 1 each time the parent enters a frame it stands on.
struct ChildPlacement {
    std::string name;
    SymbolPtr symbol;
    Transform transform;
    Tint tint;
    bool visible = true;
    ClipInit init;  // per-instance behaviour, run after the symbol's own init
};

struct FrameDef {
    std::string label;  // empty when the frame has none
    std::vector<ArtPart> art;
    std::vector<ChildPlacement> children;
    // The frames (numbered from 1) that one tap on this frame may move its clip to, or that it
    // moves on to by itself: their pictures are made ahead before the rest of the timeline's.
    // Unset: any frame may come next (a clip that plays through its frames when tapped).
    std::optional<std::vector<int>> leadsTo;
};

struct Symbol {
    std::string name;
    std::vector<FrameDef> frames;  // frames[0] is frame 1; a symbol has at least one frame
    // Explicit hit area in the clip's own coordinates (an invisible button or hotspot).
    std::optional<Rect> hitArea;
    // Present when a clip of this symbol is a text field.
    std::optional<TextStyle> text;
    std::string initialText;
    ClipInit init;          // behaviour of every clip made from this symbol
    bool autoPlay = false;  // an animation that plays from frame 1 when created

    int frameCount() const { return static_cast<int>(frames.size()); }
    // Frame number (from 1) of a label, 0 when absent.
    int frameOfLabel(const std::string& label) const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i].label == label) return static_cast<int>(i) + 1;
        return 0;
    }
};

// Builds a one-frame symbol, the most common case in code-built screens.
inline std::shared_ptr<Symbol> makeSymbol(std::string name, int frameCount = 1) {
    auto s = std::make_shared<Symbol>();
    s->name = std::move(name);
    s->frames.resize(static_cast<size_t>(std::max(1, frameCount)));
    return s;
}

}  // namespace mk

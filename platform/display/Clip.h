#pragma once
// Clip: the one display node of the game. Screens, overlays, rooms, targets and puzzle pieces
// are all Clips whose frames are their states.
//
// Frame timing is exact and the whole game leans on it:
//  - stopAt / playFrom / stepForward move the clip at once: children that do not stand on the
//    new frame are removed, the new frame's children are created (on their frame 1, with no
//    memory) and the new frame's script runs, all before the call returns.
//  - Called while the clip itself is running one of its frame scripts (or swapping children),
//    the move is deferred until that script returns, and still completes before the outer
//    call that ran the script returns. This is what lets a frame-1 script reset state and
//    ask for its first view in either order.
//  - stopAt of the frame already shown is no move; playFrom of it only sets the clip playing.
//  - A new clip rests on frame 1 unless its symbol asks to play.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Symbol.h"
#include "platform/display/Watched.h"

namespace mk {

class Clip;
using ClipPtr = std::shared_ptr<Clip>;
using ClipWeak = std::weak_ptr<Clip>;
using FrameScript = std::function<void(Clip&)>;

struct PointerEvent {
    Point stage;             // where the pointer is, in stage units
    bool cancelled = false;  // the pointer left the window or the touch was cancelled
    bool stopped = false;    // a handler stopped the event from reaching further ancestors
    void stopPropagation() { stopped = true; }
};
using PointerHandler = std::function<void(Clip&, PointerEvent&)>;

// The outer glow drawn around a clip (the selection mark of tile and memory boards).
struct GlowFilter {
    Rgba color{255, 255, 255, 255};
    double alpha = 1, blurX = 5, blurY = 5, strength = 4;
    int quality = 4;
    bool inner = false, knockout = false;
    bool operator==(const GlowFilter&) const = default;
};

// C++ state attached to a clip (a room, a level root, a shell screen). Found by type.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
};

class Clip : public std::enable_shared_from_this<Clip> {
public:
    // Makes a clip of `symbol` on its frame 1: frame-1 children are created, the symbol's init
    // and `init` run (they install scripts and handlers), then frame 1's script runs.
    static ClipPtr create(SymbolPtr symbol, std::string name = {}, const ClipInit& init = {});
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // --- timeline ---
    int currentFrame() const { return current_; }
    int totalFrames() const { return symbol_->frameCount(); }
    bool isPlaying() const { return playing_; }
    // Label of the frame shown, empty when it has none.
    const std::string& currentLabel() const;
    // Frame of a label, 0 if the symbol has no such label.
    int frameOf(const std::string& label) const { return symbol_->frameOfLabel(label); }

    void stopAt(int frame);
    void stopAt(const std::string& label);
    void playFrom(int frame);
    void playFrom(const std::string& label);
    void stepForward();  // one frame on and stop; on the last frame nothing changes
    void stop() { stopAt(current_); }
    void play() { playFrom(current_); }

    // Replaces (or with an empty function removes) the script of one frame (from 1).
    void setFrameScript(int frame, FrameScript script);
    bool hasFrameScript(int frame) const { return scripts_.count(frame) != 0; }

    // Advances a playing clip one frame, wrapping from the last frame to the first; called by
    // the engine at the timeline rate. Returns true when the step wrapped.
    bool advanceTimeline();
    // True once a playing clip has wrapped from its last frame since it was last moved by
    // code: a loop, which nothing waits for.
    bool hasLooped() const { return looped_; }

    // --- tree ---
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const Symbol& symbol() const { return *symbol_; }
    SymbolPtr symbolPtr() const { return symbol_; }
    Clip* parent() const { return parent_; }
    Clip& root();
    const std::vector<ClipPtr>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    // The first child of this name on the frame shown, or null.
    Clip* child(const std::string& name) const;
    ClipPtr childPtr(const std::string& name) const;
    // A descendant by "a/b/c"; each step is a child name (depth-first for the first step when
    // `deep` is set).
    Clip* find(const std::string& path) const;
    void addChild(ClipPtr c);
    void addChildAt(ClipPtr c, int index);
    ClipPtr removeChildAt(int index);
    void removeChild(Clip* c);
    int indexOf(const Clip* c) const;
    // True while the clip hangs under the stage root (it can be seen and touched).
    bool onStage() const;
    void markAsStageRoot() { stageRoot_ = true; }

    // --- what the picture shows ---
    // Marks the stage changed if this clip is drawn: it and all its ancestors are visible and
    // it hangs under the stage root. `ownVisibility`: the clip's own visible flag changed, so
    // its own flag does not matter. Changes of anything a clip draws come here.
    void noteChange(bool ownVisibility = false) const;
    // On a stage root: how many changes of the picture it has been told of.
    uint64_t displayChanges() const { return displayChanges_; }

    // --- placement and look (every change marks the stage, see Watched.h) ---
    ClipTransform transform{this};
    ClipTint tint{this};
    Watched<bool, true> visible{this, true};
    void setPosition(double px, double py) { transform.x = px; transform.y = py; }
    WatchedOptional<GlowFilter> glow{this};

    // --- input ---
    bool mouseEnabled = true;   // the clip itself can be the target of pointer input
    bool mouseChildren = true;  // its children can be
    bool handCursor = false;
    PointerHandler onPress, onRelease, onClick;
    bool hasPointerHandlers() const { return onPress || onRelease || onClick; }

    // --- text fields ---
    bool isText() const { return symbol_->text.has_value(); }
    const std::string& text() const { return text_; }
    void setText(std::string t);

    // --- behaviour ---
    void setBehaviour(std::shared_ptr<ClipBehaviour> b) { behaviour_ = std::move(b); }
    template <class T>
    T* behaviour() const {
        return dynamic_cast<T*>(behaviour_.get());
    }
    // Free-form numeric fields of a clip (level authors' counters, `inix`, `iniy`).
    std::map<std::string, double> fields;

    // --- geometry ---
    Matrix localToStage() const;
    Point stageToLocal(Point p) const { return localToStage().inverted().apply(p); }
    // Bounds of what this clip draws (own art, text, visible children) in its own coordinates.
    Rect localBounds() const;
    // The same, in stage units.
    Rect stageBounds() const;
    // The hit shape of the clip's own art (not its children), local coordinates.
    bool hitsOwnShape(Point local) const;
    // Bounding-box overlap, the test behind every drop.
    bool overlaps(const Clip& other) const;

    // Depth of the timeline slot this child was created for, -1 for a child added by code.
    int timelineSlot() const { return slot_; }

private:
    Clip(SymbolPtr symbol, std::string name);
    void requestMove(int frame, bool play);
    void performMove(int frame, bool play);
    void enterFrame(int frame);
    void runScript(int frame);
    void buildChildrenFor(int frame);
    void placeChildrenFor(int frame);
    static ClipPtr make(SymbolPtr symbol, std::string name, Clip* parent, const ChildPlacement* placement,
                        const ClipInit& init);

    SymbolPtr symbol_;
    std::string name_;
    int current_ = 1;
    bool playing_ = false;
    bool looped_ = false;
    int busy_ = 0;  // > 0 while own scripts run or children are swapped: moves are deferred
    struct Move {
        int frame;
        bool play;
    };
    std::optional<Move> pending_;
    std::map<int, FrameScript> scripts_;
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    int slot_ = -1;
    int frameOnParent_ = 0;  // the parent's frame this timeline child was last placed for
    bool belowTimeline_ = false;
    bool stageRoot_ = false;
    mutable uint64_t displayChanges_ = 0;
    std::string text_;
    std::shared_ptr<ClipBehaviour> behaviour_;
};

// Natural size of a piece of art, in stage units (its SVG view box), from the art of the engine
// running; unknown art, or no engine, measures 0 x 0.
Rect artBounds(const std::string& artId);

}  // namespace mk

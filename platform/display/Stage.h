#pragma once
// The stage: the root of the display tree and the router of pointer input. One pointer is
// followed at a time (a second finger is ignored while the first is down); a dragged clip
// follows the pointer with its press offset and always receives the release.
#include <functional>
#include <map>
#include <string>

#include "platform/display/Clip.h"

namespace mk {

class Stage {
public:
    Stage();
    Clip& root() { return *root_; }
    ClipPtr rootPtr() { return root_; }

    // Pointer input in stage units. `pointerId` tells fingers apart.
    void pointerDown(Point p, int pointerId = 0);
    void pointerMove(Point p, int pointerId = 0);
    void pointerUp(Point p, int pointerId = 0);
    // The pointer left the window while down, or the touch was cancelled.
    void pointerCancel();
    Point pointer() const { return pointer_; }

    // The topmost clip that takes input at `p`, or null.
    Clip* hitTest(Point p) const;
    // Whether the hand cursor should show at `p`.
    bool handCursorAt(Point p) const;

    void startDrag(Clip& clip);
    void stopDrag();
    Clip* dragged() const { return dragged_.lock().get(); }
    bool pointerIsDown() const { return activePointer_ >= 0; }

    // Steps every playing clip on the display one frame (clips created during this step wait
    // for the next one).
    void advanceTimelines();
    // Whether any clip on the display plays and has not yet looped.
    bool anyClipPlaying() const;
    // Whether any clip on the display plays through more than one frame (looping or not): the
    // timeline must keep stepping for its frame scripts, whether or not its picture changes.
    bool anyClipSteps() const;

    // Counts the changes of what the display shows (see Clip::noteChange): a window draws a
    // frame only when this has moved since its last frame.
    uint64_t changeCount() const { return root_->displayChanges(); }
    // For a change the tree cannot see (the picture of some art arrived, the output was lost).
    void markChanged() { root_->noteChange(); }

    // Pictures the game expects to show before long that nothing on the display shows yet (what
    // every hosted level draws, while the level list shows): a renderer with room to spare
    // rasterises what their timelines show ahead, each placed at `at` (in stage units), so the
    // frame that first shows one finds it made. One picture for each name; a null symbol
    // forgets the name's.
    struct ExpectedPicture {
        SymbolPtr symbol;
        Matrix at;
        bool made = false;  // what its first frame shows is rasterised
    };
    void expectSoon(const std::string& name, SymbolPtr symbol, const Matrix& at = {});
    const std::map<std::string, ExpectedPicture>& expectedSoon() const { return expected_; }
    // A renderer that makes expected pictures while the loop is idle says so here, and marks
    // each once its first frame can be drawn without rasterising: a screen about to show one
    // may then wait for it behind what shows now, rather than hold a frame to make it. Nothing
    // makes them headless, where nothing waits.
    void setExpectedPicturesMade(bool on) { expectedMade_ = on; }
    bool expectedPicturesMade() const { return expectedMade_; }
    void noteExpectedMade(const std::string& name);
    bool expectedMade(const std::string& name) const;

private:
    Clip* hitTestIn(Clip& c, Point p) const;
    void bubble(Clip* target, PointerHandler Clip::*which, PointerEvent& ev);

    ClipPtr root_;
    Point pointer_;
    int activePointer_ = -1;
    ClipWeak pressed_;
    ClipWeak dragged_;
    Point dragOffset_;
    std::map<std::string, ExpectedPicture> expected_;
    bool expectedMade_ = false;
};

}  // namespace mk

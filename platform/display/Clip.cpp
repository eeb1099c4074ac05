#include "platform/display/Clip.h"

#include <algorithm>

#include "platform/display/ChildPath.h"

namespace mk {

Clip::Clip(SymbolPtr symbol, std::string name) : symbol_(std::move(symbol)), name_(std::move(name)) {
    if (symbol_->text) text_ = symbol_->initialText;
}

Clip::~Clip() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void noteDisplayChange(const Clip* owner, bool ownVisibility) {
    if (owner) owner->noteChange(ownVisibility);
}

void Clip::noteChange(bool ownVisibility) const {
    if (!ownVisibility && !visible) return;
    const Clip* c = this;
    for (; c->parent_; c = c->parent_)
        if (!c->parent_->visible) return;
    if (c->stageRoot_) ++c->displayChanges_;
}

void Clip::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    noteChange();
}

ClipPtr Clip::create(SymbolPtr symbol, std::string name, const ClipInit& init) {
    return make(std::move(symbol), std::move(name), nullptr, nullptr, init);
}

ClipPtr Clip::make(SymbolPtr symbol, std::string name, Clip* parent, const ChildPlacement* placement,
                   const ClipInit& init) {
    ClipPtr clip(new Clip(std::move(symbol), std::move(name)));
    clip->parent_ = parent;
    if (placement) {
        clip->transform = placement->transform;
        clip->tint = placement->tint;
        clip->visible = placement->visible;
    }
    // A symbol that animates on its own starts playing; its scripts may stop it.
    clip->playing_ = clip->symbol_->autoPlay && clip->totalFrames() > 1;
    // Everything a new clip does on creation counts as its own frame script: a move asked for
    // by its init or its frame-1 script lands after them, before create returns.
    clip->busy_++;
    clip->buildChildrenFor(1);
    if (clip->symbol_->init) clip->symbol_->init(*clip);
    if (placement && placement->init) placement->init(*clip);
    if (init) init(*clip);
    clip->busy_--;
    clip->runScript(1);
    if (clip->pending_) {
        Move m = *clip->pending_;
        clip->pending_.reset();
        clip->performMove(m.frame, m.play);
    }
    return clip;
}

const std::string& Clip::currentLabel() const { return symbol_->frames[current_ - 1].label; }

void Clip::stopAt(int frame) {
    looped_ = false;
    requestMove(frame, false);
}
void Clip::playFrom(int frame) {
    looped_ = false;
    requestMove(frame, true);
}

void Clip::stopAt(const std::string& label) {
    if (int f = frameOf(label)) stopAt(f);
}
void Clip::playFrom(const std::string& label) {
    if (int f = frameOf(label)) playFrom(f);
}

void Clip::stepForward() {
    // The target is read now: a step asked for inside a script is relative to the frame shown.
    int target = pending_ ? pending_->frame : current_;
    requestMove(std::min(target + 1, totalFrames()), false);
}

void Clip::setFrameScript(int frame, FrameScript script) {
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

void Clip::requestMove(int frame, bool play) {
    if (frame < 1 || frame > totalFrames()) return;
    if (busy_ > 0) {
        pending_ = Move{frame, play};  // the last request wins, as with a playhead
        return;
    }
    performMove(frame, play);
}

void Clip::performMove(int frame, bool play) {
    ClipPtr keepAlive = shared_from_this();
    const bool wasPlaying = playing_;
    for (;;) {
        playing_ = play;
        if (frame != current_) enterFrame(frame);
        if (!pending_) break;
        Move m = *pending_;
        pending_.reset();
        frame = m.frame;
        play = m.play;
    }
    // A clip that plays may be drawn from a raster of about its size; once it rests it is
    // drawn from its exact one, which is a new picture even on the same frame.
    if (wasPlaying && !playing_) noteChange();
}

void Clip::enterFrame(int frame) {
    busy_++;
    // Frames that place the same art look the same: stepping between them draws nothing new
    // (children that come or go are noted as they do).
    if (!(symbol_->frames[current_ - 1].art == symbol_->frames[frame - 1].art)) noteChange();
    current_ = frame;
    buildChildrenFor(frame);
    busy_--;
    runScript(frame);
}

void Clip::runScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    FrameScript script = it->second;  // a script may replace itself while it runs
    busy_++;
    script(*this);
    busy_--;
}

bool Clip::advanceTimeline() {
    if (!playing_) return false;
    bool wrapped = current_ >= totalFrames();
    int next = wrapped ? 1 : current_ + 1;
    if (wrapped && !looped_) {
        looped_ = true;
        noteChange();  // a looping clip counts as resting: drawn from its exact raster
    }
    if (next == current_) return wrapped;  // a one-frame clip has nothing to step
    requestMove(next, true);
    return wrapped;
}

namespace {
std::vector<const Clip*> visibleChildren(const std::vector<ClipPtr>& children) {
    std::vector<const Clip*> shown;
    for (auto& c : children)
        if (c->visible) shown.push_back(c.get());
    return shown;
}
}  // namespace

void Clip::buildChildrenFor(int frame) {
    const std::vector<const Clip*> shownBefore = visibleChildren(children_);
    placeChildrenFor(frame);
    if (visibleChildren(children_) != shownBefore) noteChange();
}

void Clip::placeChildrenFor(int frame) {
    const FrameDef& def = symbol_->frames[frame - 1];
    // Which timeline children survive: same slot name and symbol on the new frame.
    std::vector<ClipPtr> timeline(def.children.size());
    std::vector<ClipPtr> below, above, leaving;
    for (auto& c : children_) {
        if (c->slot_ < 0) {
            (c->belowTimeline_ ? below : above).push_back(c);
            continue;
        }
        bool kept = false;
        for (size_t i = 0; i < def.children.size(); ++i) {
            const ChildPlacement& p = def.children[i];
            if (!timeline[i] && p.name == c->name_ && p.symbol == c->symbol_) {
                timeline[i] = c;
                // A child the timeline moves between keyframes follows the new placement.
                const FrameDef& old = symbol_->frames[c->frameOnParent_ - 1];
                if (c->slot_ < static_cast<int>(old.children.size()) &&
                    !(old.children[c->slot_].transform == p.transform))
                    c->transform = p.transform;
                c->slot_ = static_cast<int>(i);
                c->frameOnParent_ = frame;
                kept = true;
                break;
            }
        }
        if (!kept) leaving.push_back(c);
    }
    for (auto& c : leaving) c->parent_ = nullptr;
    children_.clear();
    for (auto& c : below) children_.push_back(c);
    for (auto& c : timeline)
        if (c) children_.push_back(c);
    for (auto& c : above) children_.push_back(c);
    // New children are made in slot order, each under this clip from the start, so that its
    // init and frame-1 script can already reach its parent, its room and its siblings.
    for (size_t i = 0; i < def.children.size(); ++i) {
        if (timeline[i]) continue;
        const ChildPlacement& p = def.children[i];
        timeline[i] = make(p.symbol, p.name, this, &p, [i, frame](Clip& made) {
            made.slot_ = static_cast<int>(i);
            made.frameOnParent_ = frame;
        });
        // Scripts of earlier children may have added or removed clips: find the place afresh.
        auto at = std::find_if(children_.begin(), children_.end(), [i](const ClipPtr& c) {
            return c->slot_ > static_cast<int>(i) || (c->slot_ < 0 && !c->belowTimeline_);
        });
        if (timeline[i]->parent_ == this) children_.insert(at, timeline[i]);
    }
}

Clip& Clip::root() {
    Clip* c = this;
    while (c->parent_) c = c->parent_;
    return *c;
}

Clip* Clip::child(const std::string& n) const {
    for (auto& c : children_)
        if (c && c->name_ == n) return c.get();
    return nullptr;
}

ClipPtr Clip::childPtr(const std::string& n) const {
    for (auto& c : children_)
        if (c && c->name_ == n) return c;
    return nullptr;
}

Clip* Clip::find(const std::string& path) const {
    const Clip* at = this;
    walkChildPath(path, [&](std::string_view name) {
        at = at->child(std::string(name));
        return at != nullptr;
    });
    return const_cast<Clip*>(at);
}

void Clip::addChild(ClipPtr c) { addChildAt(std::move(c), numChildren()); }

void Clip::addChildAt(ClipPtr c, int index) {
    if (!c || c.get() == this) return;
    if (c->parent_) c->parent_->removeChild(c.get());
    index = std::clamp(index, 0, numChildren());
    c->slot_ = -1;
    // A child put beneath the first timeline child stays beneath the timeline on later frames.
    c->belowTimeline_ = false;
    for (int i = index; i < numChildren(); ++i)
        if (children_[i]->slot_ >= 0) {
            c->belowTimeline_ = true;
            break;
        }
    c->parent_ = this;
    bool shown = c->visible;
    children_.insert(children_.begin() + index, std::move(c));
    if (shown) noteChange();
}

ClipPtr Clip::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    ClipPtr c = children_[index];
    if (c->visible) noteChange();
    children_.erase(children_.begin() + index);
    c->parent_ = nullptr;
    return c;
}

void Clip::removeChild(Clip* c) { removeChildAt(indexOf(c)); }

int Clip::indexOf(const Clip* c) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == c) return i;
    return -1;
}

bool Clip::onStage() const {
    const Clip* c = this;
    while (c->parent_) c = c->parent_;
    return c->stageRoot_;
}

Matrix Clip::localToStage() const {
    Matrix m = transform.matrix();
    for (const Clip* p = parent_; p; p = p->parent_) m = p->transform.matrix() * m;
    return m;
}

Rect Clip::localBounds() const {
    Rect r;
    const FrameDef& def = symbol_->frames[current_ - 1];
    for (const ArtPart& a : def.art) r = r.united(a.transform.matrix().mapRect(artBounds(a.art)));
    if (symbol_->text) r = r.united({0, 0, symbol_->text->boxW, symbol_->text->boxH});
    if (symbol_->hitArea) r = r.united(*symbol_->hitArea);
    for (auto& c : children_)
        if (c->visible) r = r.united(c->transform.matrix().mapRect(c->localBounds()));
    return r;
}

Rect Clip::stageBounds() const {
    Matrix parentM;
    for (const Clip* p = parent_; p; p = p->parent_) parentM = p->transform.matrix() * parentM;
    return (parentM * transform.matrix()).mapRect(localBounds());
}

bool Clip::hitsOwnShape(Point local) const {
    if (symbol_->hitArea) return symbol_->hitArea->contains(local);
    if (symbol_->text && Rect{0, 0, symbol_->text->boxW, symbol_->text->boxH}.contains(local)) return true;
    const FrameDef& def = symbol_->frames[current_ - 1];
    for (const ArtPart& a : def.art) {
        Point inPart = a.transform.matrix().inverted().apply(local);
        if (artBounds(a.art).contains(inPart)) return true;
    }
    return false;
}

bool Clip::overlaps(const Clip& other) const { return stageBounds().intersects(other.stageBounds()); }

}  // namespace mk

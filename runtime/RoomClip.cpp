#include "runtime/RoomClip.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/display/ChildPath.h"
#include "platform/display/Engine.h"
#include "runtime/Effects.h"
#include "runtime/LevelRoot.h"
#include "runtime/SymbolBuilder.h"
#include "runtime/kinds/ClipKind.h"

namespace mk {

namespace {

const char* const kHubFlags[] = {"hit", "hit1", "hit2"};

void setVisible(RoomContext& room, const char* name, bool shown) {
    if (Clip* c = room.find(name)) c->visible = shown;
}

// --- the inventory ------------------------------------------------------------------------

void mpress(Clip& icon, PointerEvent&) {
    if (!Engine::exists() || !icon.visible) return;
    Engine::current().stage().startDrag(icon);
}

bool tryRules(RoomContext& room, Clip& icon) {
    const RoomDescription& d = room.description();
    std::set<std::string> chainsDone;
    bool any = false;
    for (const DropRuleDesc& rule : d.dropRules) {
        if (!rule.chain.empty() && chainsDone.count(rule.chain)) continue;
        if (room.currentView() != rule.view) continue;
        bool accepted = false;
        for (auto& n : rule.icons) accepted = accepted || n == icon.name();
        if (!accepted) continue;
        Clip* target = room.find(rule.target);
        if (!target || !icon.overlaps(*target)) continue;
        if (!room.holds(rule.when)) continue;
        // A chain ends at its first matching rule, even when a guard inside it then fails.
        if (!rule.chain.empty()) chainsDone.insert(rule.chain);
        room.runEffects(rule.effects);
        any = true;
    }
    return any;
}

void mless(Clip& icon, PointerEvent& ev) {
    ClipPtr keep = icon.shared_from_this();
    if (Engine::exists() && Engine::current().stage().dragged() == &icon) Engine::current().stage().stopDrag();
    RoomContext* room = RoomContext::of(icon);
    if (!room) return;
    ClipPtr keepRoom = room->room().shared_from_this();
    // A drop counts only for an icon still held (not hidden meanwhile), released inside the
    // window, while the room takes input.
    bool drops = !ev.cancelled && icon.visible && !room->inputLocked();
    if (drops) {
        room->droppedIcon = icon.name();
        tryRules(*room, icon);
        room->droppedIcon.clear();
    }
    icon.setPosition(icon.fields["inix"], icon.fields["iniy"]);
    // The press and release on an icon are also its click: an ExamineIcon then opens its View.
    if (drops && icon.visible)
        if (const IconDesc* d = room->description().icon(icon.name()); d && !d->examine.empty())
            room->goToView(d->examine);
}

// --- start-up and views --------------------------------------------------------------------

void startRoom(Clip& self, const RoomDescription& d) {
    RoomContext* room = self.behaviour<RoomContext>();
    self.stop();
    // Asked for first, carried out after this script: img1's enterView sees the reset below.
    self.stopAt("img1");
    if (Clip* level = room->levelRoot())
        if (LevelRoot* lr = LevelRoot::of(*level)) {
            room->bgSndObj = lr->maintmpbgSndObj;
            room->bgSndObj1 = lr->maintmpbgSndObj1;
        }
    auto arm = [&](const char* name, void (*fn)(RoomContext&)) {
        if (Clip* c = room->find(name)) {
            c->handCursor = true;
            c->onClick = [fn](Clip& control, PointerEvent&) {
                if (RoomContext* r = RoomContext::of(control)) fn(*r);
            };
        }
    };
    arm("closebtn", closebtnfun);
    arm("gateicon", gateiconfun);
    arm("downbtn", downbtnfun);
    arm("rightbtn", rightbtnfun);
    arm("leftbtn", leftbtnfun);
    room->setFlag("hit", 0);
    room->setFlag("itmtaken", 0);
    for (int i = 1; i <= 62; ++i) room->setFlag("hit" + std::to_string(i), 0);
    for (int i = 1; i <= 35; ++i) room->setFlag("itmtaken" + std::to_string(i), 0);
    for (auto& c : d.counters) {
        room->setFlag(c.name, 0);
        if (Clip* t = room->find(c.text.name)) {
            t->setText("0");
            t->visible = false;
        }
    }
    for (auto& i : d.icons) {
        Clip* icon = room->find(i.placement.name);
        if (!icon) continue;
        icon->handCursor = true;
        icon->visible = false;
        icon->onPress = mpress;
        icon->onRelease = mless;
        icon->fields["inix"] = icon->transform.x;
        icon->fields["iniy"] = icon->transform.y;
    }
}

void enterView(Clip& self, const RoomDescription& d, const ViewDesc& v) {
    RoomContext* room = self.behaviour<RoomContext>();
    ClipPtr keep = self.shared_from_this();
    self.stop();
    // Every clip that locks the room stands on a View, so a lock still on here belongs to a clip
    // the move has just removed (a rule that starts a locking reveal and then changes the View,
    // a delayed step that moves the room mid-animation): its unlock frame will never come.
    room->unlockInput();
    bool hub = v.kind == ViewKind::Hub;
    setVisible(*room, "closebtn", !hub && v.kind != ViewKind::Gate);
    setVisible(*room, "gateicon", hub);
    setVisible(*room, "downbtn", v.kind == ViewKind::Gate || (hub && d.hubs == 2 && v.label == "img2"));
    // Three hubs stand in a row: each shows the buttons towards its neighbours.
    bool row = hub && d.hubs == 3;
    setVisible(*room, "leftbtn", row && v.label != "img1");
    setVisible(*room, "rightbtn", row && v.label != "img3");
    if (hub) {
        for (int j = 0; j < d.hubs && j < 3; ++j)
            room->setFlag(kHubFlags[j], v.label == "img" + std::to_string(j + 1) ? 1 : 0);
    }
    for (auto& h : v.hotspots) {
        Clip* c = room->find(h.name);
        if (!c) continue;
        if (!h.hideWhen.is_null() && room->holds(h.hideWhen)) c->visible = false;
        c->handCursor = true;
        std::string to = h.to;
        c->onClick = [to](Clip& spot, PointerEvent&) {
            if (RoomContext* r = RoomContext::of(spot)) r->goToView(to);
        };
    }
    if (v.kind == ViewKind::Clue && !v.arming.empty()) room->setFlag(v.arming, 1);
    for (auto& p : v.pickUps)
        if (Clip* c = room->find(p.name)) room->armPickUp(*c, p);
    for (size_t i = 0; i < d.clicks.size(); ++i) {
        const ClickDesc& click = d.clicks[i];
        if (click.view != v.label) continue;
        Clip* c = room->find(click.target);
        if (!c) continue;
        c->handCursor = true;
        nlohmann::json effects = click.effects;
        c->onClick = [effects](Clip& target, PointerEvent&) {
            if (RoomContext* r = RoomContext::of(target)) r->runEffects(effects);
        };
    }
    for (auto& inst : d.clips) {
        if (inst.view != v.label) continue;
        const ClipKind* kind = ClipKindRegistry::builtin().find(inst.kind);
        if (!kind || !kind->arm) continue;
        Clip* c = kind->standsOnView ? room->find(inst.name) : &self;
        if (c) kind->arm(*c, inst.data, *room);
    }
    room->runEffects(v.restore);
}

}  // namespace

namespace {

// The test `closebtn` makes: the hub whose LastHubFlag is 1, tried in hub order.
void returnToLastHub(RoomContext& room) {
    int hubs = room.description().hubs;
    for (int j = 0; j < hubs && j < 3; ++j)
        if (room.flag(kHubFlags[j]) == 1) {
            room.goToView("img" + std::to_string(j + 1));
            return;
        }
}

}  // namespace

void closebtnfun(RoomContext& room) {
    room.playClickSound();
    returnToLastHub(room);
}

void downbtnfun(RoomContext& room) {
    int hubs = room.description().hubs;
    if (hubs == 1) {
        room.playClickSound();
        room.goToView("img1");
        return;
    }
    if (hubs == 2 && room.currentView() == "img2") {
        room.playClickSound();
        room.goToView("img1");
        // img1's enterView has set hit, so the test below keeps the room on img1.
        returnToLastHub(room);
        return;
    }
    closebtnfun(room);
}

void rightbtnfun(RoomContext& room) {
    room.playClickSound();
    if (room.currentView() == "img1")
        room.goToView("img2");
    else if (room.currentView() == "img2")
        room.goToView("img3");
}

void leftbtnfun(RoomContext& room) {
    room.playClickSound();
    if (room.currentView() == "img3")
        room.goToView("img2");
    else if (room.currentView() == "img2")
        room.goToView("img1");
}

void gateiconfun(RoomContext& room) {
    room.playClickSound();
    room.goToView("gate");
}

namespace {

// The Views one tap on View `v` can reach: its hotspots' and its navigation buttons' (a
// close-up's `closebtn` goes back to whichever hub was last, so to any of them).
std::vector<std::string> viewsOneTapFrom(const RoomDescription& d, const ViewDesc& v) {
    std::vector<std::string> to;
    for (const HotspotDesc& h : v.hotspots) to.push_back(h.to);
    const int hubs = std::clamp(d.hubs, 1, 3);
    auto hub = [](int j) { return "img" + std::to_string(j); };
    if (v.kind == ViewKind::Hub) {
        to.push_back("gate");
        const int at = v.label == "img2" ? 2 : v.label == "img3" ? 3 : 1;
        if (hubs == 2 && at == 2) to.push_back(hub(1));
        if (hubs == 3) {
            if (at > 1) to.push_back(hub(at - 1));
            if (at < 3) to.push_back(hub(at + 1));
        }
    } else {
        for (int j = 1; j <= hubs; ++j) to.push_back(hub(j));
    }
    return to;
}

// Which frames follow which, for the renderer to make what comes next first: the start-up
// moves on to "img1" by itself, and each View leads where its taps do.
void markWhereFramesLead(Symbol& s, const RoomDescription& d) {
    auto framesOf = [&s](const std::vector<std::string>& labels) {
        std::vector<int> frames;
        for (const std::string& l : labels)
            if (int f = s.frameOfLabel(l); f > 0 && std::find(frames.begin(), frames.end(), f) == frames.end())
                frames.push_back(f);
        return frames;
    };
    s.frames[0].leadsTo = framesOf({"img1"});
    for (size_t vi = 0; vi < d.views.size(); ++vi) s.frames[vi + 1].leadsTo = framesOf(viewsOneTapFrom(d, d.views[vi]));
}

}  // namespace

SymbolPtr buildRoomSymbol(RoomDescriptionPtr room, SymbolBuilder& symbols) {
    auto s = makeSymbol("Gamemc", 1 + static_cast<int>(room->views.size()));
    // What stands on every frame, icons last so that they lie above everything else.
    std::vector<ChildPlacement> always;
    for (auto& c : room->controls) always.push_back(symbols.placement(c));
    for (auto& c : room->counters) always.push_back(symbols.placement(c.text));
    for (auto& i : room->icons) always.push_back(symbols.placement(i.placement));

    s->frames[0].children = always;
    // The clip instances that attach to each view child, in the room's order: found by one
    // look-up per child rather than a pass over every instance of the room.
    std::map<std::pair<std::string, std::string>, std::vector<size_t>> clipsOnChild;
    for (size_t ci = 0; ci < room->clips.size(); ++ci) {
        const ClipInstanceDesc& inst = room->clips[ci];
        const ClipKind* kind = ClipKindRegistry::builtin().find(inst.kind);
        if (!kind || !kind->standsOnView || !kind->attach) continue;
        clipsOnChild[{inst.view, splitChildPath(inst.name).first}].push_back(ci);
    }
    for (size_t vi = 0; vi < room->views.size(); ++vi) {
        const ViewDesc& v = room->views[vi];
        FrameDef& f = s->frames[vi + 1];
        f.label = v.label;
        f.art = symbols.staticParts(v.art);
        for (auto& child : v.children) {
            ChildPlacement p = symbols.placement(child);
            if (!p.symbol) continue;
            // A clip of one View is its own: the display keeps a child that has the same name
            // and symbol on the frame it moves to, so a hub copy and its close-up target of one
            // design would otherwise be taken for one clip and keep its state.
            p.symbol = std::make_shared<Symbol>(*p.symbol);
            static const std::vector<size_t> none;
            auto attached = clipsOnChild.find({v.label, child.name});
            for (size_t ci : attached == clipsOnChild.end() ? none : attached->second) {
                const ClipInstanceDesc& inst = room->clips[ci];
                const auto rest = splitChildPath(inst.name).rest;
                ClipInit init = [room, ci](Clip& c) {
                    const ClipInstanceDesc& in = room->clips[ci];
                    const ClipKind* k = ClipKindRegistry::builtin().find(in.kind);
                    if (RoomContext* ctx = RoomContext::of(c); ctx && k && k->attach) k->attach(c, in.data, *ctx);
                };
                if (!rest) {
                    ClipInit before = p.init;
                    p.init = [before, init](Clip& c) {
                        if (before) before(c);
                        init(c);
                    };
                } else {
                    p.symbol = withChildInit(p.symbol, childPathSteps(*rest), init);
                }
            }
            f.children.push_back(std::move(p));
        }
        for (auto& a : always) f.children.push_back(a);
    }
    markWhereFramesLead(*s, *room);
    s->init = [room](Clip& c) {
        c.setBehaviour(std::make_shared<RoomContext>(c, room));
        c.setFrameScript(1, [room](Clip& self) { startRoom(self, *room); });
        for (size_t vi = 0; vi < room->views.size(); ++vi)
            c.setFrameScript(static_cast<int>(vi) + 2,
                             [room, vi](Clip& self) { enterView(self, *room, room->views[vi]); });
    };
    return s;
}

}  // namespace mk

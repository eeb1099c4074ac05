// The cost of a frame of each room's busiest View (the one that draws the most quads): at rest,
// while an icon is dragged across it, and while the clip with the longest animation on it steps
// through its frames. Twice: drawn headless into memory by SDL's software renderer, as shots and
// scripts draw, with nothing presented; and drawn in a window through the accelerated renderer,
// as the player's window draws, timed until the device has finished the frame (the present,
// which waits for the display, is left out). The window's cost is the second.
#include <functional>

#include "AcceleratedOutput.h"
#include "BenchGame.h"
#include "BenchReport.h"
#include "Benches.h"
#include "app/ScriptDriver.h"
#include "runtime/RoomContext.h"
#include "runtime/RoomDescription.h"
#include "tools/XvfbServer.h"

namespace mk::bench {

namespace {

constexpr double kFrame60 = 1000.0 / 60.0;

RoomContext* hostedRoom(Engine& e) {
    for (Clip* c : ScriptDriver::resolve(e.stage().root(), "Gamemc"))
        if (RoomContext* r = RoomContext::of(*c)) return r;
    return nullptr;
}

// The clip on the View shown with the most frames whose later frames run no script (stepping
// it is pure animation, with no effect on the room).
Clip* longestAnimation(Clip& room) {
    Clip* best = nullptr;
    std::function<void(Clip&)> walk = [&](Clip& c) {
        if (!c.visible) return;
        bool pure = true;
        for (int f = 2; f <= c.totalFrames() && pure; ++f) pure = !c.hasFrameScript(f);
        if (pure && c.totalFrames() > 1 && (!best || c.totalFrames() > best->totalFrames())) best = &c;
        for (auto& ch : c.children()) walk(*ch);
    };
    walk(room);
    return best;
}

struct RoomFrames {
    std::string view;
    uint64_t quads = 0;
    double idle = 0, drag = 0, anim = 0;
    bool hasDrag = false, hasAnim = false;
};

// Frames of the View shown, drawn by `draw`.
void measureView(RoomContext& ctx, Engine& engine, int reps, const std::function<void()>& draw, RoomFrames& f) {
    draw();
    draw();
    std::vector<double> t;
    for (int i = 0; i < reps; ++i) {
        auto s = Clock::now();
        draw();
        t.push_back(msSince(s));
    }
    f.idle = median(t);
    t.clear();
    const auto& icons = ctx.description().icons;
    if (Clip* icon = icons.empty() ? nullptr : ctx.icon(icons.front().placement.name)) {
        Transform home = icon->transform;
        bool wasVisible = icon->visible;
        icon->visible = true;
        for (int i = 0; i < reps; ++i) {
            icon->setPosition(60 + (i * 37) % 680, 120 + (i * 23) % 240);
            auto s = Clock::now();
            draw();
            t.push_back(msSince(s));
        }
        icon->transform = home;
        icon->visible = wasVisible;
        f.drag = median(t);
        f.hasDrag = true;
    }
    t.clear();
    if (Clip* anim = longestAnimation(ctx.room())) {
        int start = anim->currentFrame();
        for (int i = 0; i < reps; ++i) {
            anim->stopAt(1 + (start + i) % anim->totalFrames());
            auto s = Clock::now();
            draw();
            t.push_back(msSince(s));
        }
        anim->stopAt(start);
        f.anim = median(t);
        f.hasAnim = true;
    }
    (void)engine;
}

// Enters the room of `room` and leaves it on its busiest View (found by drawing each, unless
// `f.view` already names it).
RoomContext& enterBusiestView(BenchGame& g, const ShippedRoom& room, RoomFrames& f) {
    g.toLevelList();
    g.showLevelPage(room.level);
    g.run("tap Level" + std::to_string(room.level) + "\nsettle\ntap play_btn\nsettle\n");
    RoomContext* ctx = hostedRoom(g.engine());
    if (!ctx) throw std::runtime_error("no room hosted for " + roomLabel(room));
    struct {
        std::string view;
        uint64_t quads = 0;
    } best;
    for (const ViewDesc& v : ctx->description().views) {
        if (!f.view.empty()) break;
        ctx->goToView(v.label);
        g.run("settle\n");
        g.render();
        uint64_t q = g.headless()->renderer().stats().quadsLastFrame;
        if (q > best.quads) best = {v.label, q};
    }
    if (f.view.empty()) {
        f.view = best.view;
        f.quads = best.quads;
    }
    ctx->goToView(f.view);
    g.run("settle\n");
    return *ctx;
}

// `how` says how the frame was drawn, so each figure reads on its own.
void report(const std::string& how, const std::string& room, const RoomFrames& f, double budget) {
    std::string where = " (" + f.view + ", " + std::to_string(f.quads) + " quads)";
    figure(how + ", " + room + " idle" + where, f.idle, "ms", budget);
    if (f.hasDrag) figure(how + ", " + room + " dragging", f.drag, "ms", budget);
    if (f.hasAnim) figure(how + ", " + room + " animation", f.anim, "ms", budget);
}

}  // namespace

void benchRoomFrames(const BenchOptions& options) {
    const int reps = options.quick ? 5 : 11;
    std::string why;
    auto xvfb = tools::XvfbServer::start(1920, 1080, &why);
    if (xvfb) tools::useXDisplay(xvfb->display());
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        // A quarter of a 60 Hz frame at the larger size, an eighth at the smaller.
        const double budget = w >= 1920 ? kFrame60 / 4 : kFrame60 / 8;
        section("busiest View's frame drawn headless into memory, software renderer, no present, " + size);
        note("what a shot or a headless script costs, not the window: the window's frame is below");
        std::vector<double> idle;
        std::vector<RoomFrames> busiest;
        for (const ShippedRoom& room : kRooms) {
            BenchGame g(w, h);
            RoomFrames f;
            RoomContext& ctx = enterBusiestView(g, room, f);
            measureView(ctx, g.engine(), reps, [&] { g.render(); }, f);
            report("memory draw", roomLabel(room), f, budget);
            idle.push_back(f.idle);
            busiest.push_back(f);
        }
        figure("memory draw, idle frame, median of the nine rooms, " + size, median(idle), "ms", budget);

        section("busiest View's frame drawn in a window, accelerated renderer, until finished, no present, " + size);
        std::unique_ptr<AcceleratedOutput> gpu;
        if (xvfb) gpu = AcceleratedOutput::open(w, h, why);
        if (!gpu) {
            note("no accelerated renderer on this machine: " + why);
            continue;
        }
        if (gpu->softwareGl())
            note("SDL's accelerated renderer here is " + gpu->description() +
                 ": OpenGL drawn in software on the CPU, no GPU on this machine");
        else
            note("renderer: " + gpu->description());
        idle.clear();
        for (size_t i = 0; i < std::size(kRooms); ++i) {
            const ShippedRoom& room = kRooms[i];
            BenchGame g(w, h);
            // Each game has art of its own; the window stays.
            std::unique_ptr<Renderer> drawing = gpu->rendererOf(g.engine().art());
            RoomFrames f;
            f.view = busiest[i].view;
            f.quads = busiest[i].quads;
            RoomContext& ctx = enterBusiestView(g, room, f);
            measureView(ctx, g.engine(), reps, [&] { gpu->renderAndFinish(*drawing, g.engine().stage().root()); }, f);
            report("window draw", roomLabel(room), f, budget);
            idle.push_back(f.idle);
        }
        figure("window draw, idle frame, median of the nine rooms, " + size, median(idle), "ms", budget);
    }
}

}  // namespace mk::bench

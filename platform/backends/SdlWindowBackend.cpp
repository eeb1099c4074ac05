#include "platform/backends/SdlWindowBackend.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/draw/RenderMath.h"
#include "platform/backends/WindowFit.h"

namespace mk {

namespace {
// Fingers get ids of their own so they never collide with the mouse (id 0).
int fingerPointerId(SDL_FingerID id) { return 1 + static_cast<int>(static_cast<uint64_t>(id) & 0x3fffffff); }

// The first display's area that windows may use; the size of a small laptop screen when SDL
// cannot tell.
PixelRect usableArea() {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0)
        if (SDL_GetDisplayBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) r = {0, 0, 1280, 720};
    return {r.x, r.y, r.w, r.h};
}

void place(SDL_Window* w, const PixelRect& r) {
    SDL_SetWindowSize(w, r.w, r.h);
    SDL_SetWindowPosition(w, r.x, r.y);
}
}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::open(Engine& engine, const WindowOptions& options,
                                                         std::string* error) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // The game decides what Back does (it may show the exit dialog instead of leaving).
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const bool fit = options.width <= 0 || options.height <= 0;
    const PixelRect usable = fit ? usableArea() : PixelRect{};
    PixelRect at = fit ? fitStageWindow(usable)
                       : PixelRect{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), options.width, options.height};
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), at.x, at.y, std::max(1, at.w), std::max(1, at.h), flags);
    if (!w) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The decorations are known only once the window manager has framed the window: the frame,
    // not only the window, must fit.
    WindowBorders b;
    if (fit && !options.fullscreen && SDL_GetWindowBordersSize(w, &b.top, &b.left, &b.bottom, &b.right) == 0 &&
        (b.top || b.left || b.bottom || b.right))
        place(w, fitStageWindow(usable, b));
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, rflags);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        if (error) *error = SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    bool vsync = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(engine, w, r, vsync));
}

SdlWindowBackend::SdlWindowBackend(Engine& engine, SDL_Window* window, SDL_Renderer* sdl, bool vsync)
    : engine_(engine), window_(window), sdl_(sdl), vsync_(vsync) {
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        frameIntervalMs_ = 1000.0 / mode.refresh_rate;
    // Art made ahead on the renderer's workers wakes the loop, which turns it into textures
    // while it has nothing to draw.
    aheadReadyEvent_ = SDL_RegisterEvents(1);
    std::function<void()> onAheadReady;
    if (aheadReadyEvent_ != Uint32(-1))
        onAheadReady = [type = aheadReadyEvent_] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        };
    // A package checked on its own thread is handed over by the next tick.
    engine_.setWaker(onAheadReady);
    renderer_ = std::make_unique<Renderer>(sdl, engine.art(), std::move(onAheadReady));
    // A large picture's first show is rasterised on several threads at once: the frame that
    // shows it waits for a fraction of one raster.
    renderer_->setBandedFirstShows(true);
    // Its idle passes make what the game expects to show, and say when it is made.
    engine_.stage().setExpectedPicturesMade(true);
}

SdlWindowBackend::~SdlWindowBackend() {
    engine_.setWaker(nullptr);
    engine_.stage().setExpectedPicturesMade(false);
    renderer_.reset();  // its textures belong to the SDL renderer
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Point SdlWindowBackend::toStage(int windowX, int windowY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return windowToStage(windowX, windowY, w, h);
}

double SdlWindowBackend::sleepMs(double nowMs, double lastTickMs, double lastFrameMs) const {
    double wait = engine_.msUntilWork();
    // Work that is due at once (a tween, a posted event) still waits for the display's next
    // frame: ticking faster than the display shows frames would show nothing more.
    wait = std::max(wait, lastTickMs + frameIntervalMs_ - nowMs);
    if (aheadPending_) wait = std::min(wait, frameIntervalMs_);
    if (frameWanted() && !minimised_) wait = std::min(wait, std::max(0.0, lastFrameMs + frameIntervalMs_ - nowMs));
    return std::max(0.0, wait);
}

void SdlWindowBackend::run() {
    const double freq = double(SDL_GetPerformanceFrequency());
    auto nowMs = [freq] { return double(SDL_GetPerformanceCounter()) * 1000.0 / freq; };
    double last = nowMs(), lastFrame = -1e9;
    while (!engine_.lifecycle().quitRequested) {
        double wait = sleepMs(nowMs(), last, lastFrame);
        // Nothing plays while the loop sleeps: a clip that the waking event starts begins on
        // its first frame.
        bool resting = !engine_.stage().anyClipSteps();
        SDL_Event e;
        bool got = std::isinf(wait) ? SDL_WaitEvent(&e) == 1 : SDL_WaitEventTimeout(&e, int(std::ceil(wait))) == 1;
        if (got) handleEvent(e);
        while (!engine_.lifecycle().quitRequested && SDL_PollEvent(&e)) handleEvent(e);
        double now = nowMs();
        double dt = now - last;
        last = now;
        if (resting) engine_.restFrameClock();
        // A sleep that was planned is time the game must see pass (a delayed call is due at
        // its end); only a stall beyond it slows the game down.
        double allowed = (std::isinf(wait) ? dt : wait) + kMaxTickMs;
        uint64_t before = framesDrawn_;
        if (!pass(dt, allowed, now - lastFrame >= frameIntervalMs_ - 0.5)) break;
        if (framesDrawn_ != before) lastFrame = now;
    }
    // The game may end the app itself (the exit dialog's quit): it hears "exiting" all the same.
    reportExiting();
}

bool SdlWindowBackend::step(double dtMs) {
    SDL_Event e;
    while (!engine_.lifecycle().quitRequested && SDL_PollEvent(&e)) handleEvent(e);
    return pass(dtMs, kMaxTickMs, true);
}

bool SdlWindowBackend::pass(double dtMs, double maxTickMs, bool mayDraw) {
    if (engine_.lifecycle().quitRequested) return false;
    engine_.tick(std::clamp(dtMs, 0.0, maxTickMs));
    if (engine_.lifecycle().quitRequested) return false;
    updateCursor();
    if (mayDraw && !minimised_ && frameWanted())
        renderFrame();
    else
        aheadPending_ = renderer_->pumpAhead();
    return true;
}

bool SdlWindowBackend::frameWanted() const {
    return frameOwed_ || engine_.stage().changeCount() != drawnChanges_;
}

void SdlWindowBackend::renderFrame() {
    // Read before drawing: a change noted while the frame is drawn asks for the next one.
    drawnChanges_ = engine_.stage().changeCount();
    frameOwed_ = false;
    renderer_->render(engine_.stage().root());
    SDL_RenderPresent(sdl_);
    ++framesDrawn_;
}

void SdlWindowBackend::updateCursor() {
    if (!hand_ || !arrow_) return;
    // The cursor follows what lies under the pointer: it can change only if the pointer moved
    // or the picture did.
    uint64_t changes = engine_.stage().changeCount();
    if (!pointerMoved_ && changes == cursorChanges_) return;
    pointerMoved_ = false;
    cursorChanges_ = changes;
    bool hand = engine_.stage().handCursorAt(engine_.stage().pointer());
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_ : arrow_);
}

void SdlWindowBackend::handleEvent(const SDL_Event& e) {
    Stage& stage = engine_.stage();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A touch also arrives as a mouse event; the finger event is the one used.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            stage.pointerDown(toStage(e.button.x, e.button.y), 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointerMoved_ = true;
            stage.pointerMove(toStage(e.motion.x, e.motion.y), 0);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            stage.pointerUp(toStage(e.button.x, e.button.y), 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // a mouse posing as a finger
            Point p{e.tfinger.x * kStageWidth, e.tfinger.y * kStageHeight};
            int id = fingerPointerId(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) stage.pointerDown(p, id);
            else if (e.type == SDL_FINGERMOTION) stage.pointerMove(p, id);
            else stage.pointerUp(p, id);
            break;
        }
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer_->clearCache();
            frameOwed_ = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK && !e.key.repeat) backKey();
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            exitApp();
            break;
        default:
            break;
    }
}

void SdlWindowBackend::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        // What the window showed is gone or no longer fits it: the stage is drawn again,
        // stretched over the window's new size.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            frameOwed_ = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (engine_.stage().pointerIsDown()) engine_.stage().pointerCancel();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (engine_.stage().pointerIsDown()) engine_.stage().pointerCancel();
            setActive(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setActive(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimised_ = false;
            frameOwed_ = true;
            setActive(true);
            break;
        default:
            break;
    }
}

// SDL reports the same change several ways (focus, minimise, background); the game hears each
// change once.
void SdlWindowBackend::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Lifecycle& lc = engine_.lifecycle();
    if (active && lc.onActivate) lc.onActivate();
    if (!active && lc.onDeactivate) lc.onDeactivate();
}

void SdlWindowBackend::reportExiting() {
    if (exiting_) return;
    exiting_ = true;
    if (engine_.lifecycle().onExiting) engine_.lifecycle().onExiting();
}

void SdlWindowBackend::exitApp() {
    reportExiting();
    engine_.lifecycle().quit();
}

void SdlWindowBackend::backKey() {
    if (!engine_.services().platform.android) return;
    BackKeyEvent ev;
    if (engine_.lifecycle().onBackKey) engine_.lifecycle().onBackKey(ev);
    if (ev.defaultPrevented) return;
#ifdef __ANDROID__
    SDL_AndroidBackButton();  // the system's own action
#else
    exitApp();
#endif
}

}  // namespace mk

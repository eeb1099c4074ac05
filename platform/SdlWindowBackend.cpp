/*
 * Opens a window with its SDL renderer and drives the engine in real time: a pass of the loop
 * drains SDL's events, ticks the engine, then updates the cursor and draws. Mouse and finger input
 * go through the same pointer calls on the stage, told apart by pointer id. Window, app and key
 * events become lifecycle callbacks, with active_ and exiting_ keeping repeats from the game. The
 * lifecycle's quit request ends the loop; it is checked before each event and again after the
 * tick.
 */
#include "platform/SdlWindowBackend.h"

#include <algorithm>

#include "platform/RenderMath.h"

namespace mk {

namespace {
// Fingers get ids of their own so they never collide with the mouse (id 0).
int fingerPointerId(SDL_FingerID id) { return 1 + static_cast<int>(static_cast<uint64_t>(id) & 0x3fffffff); }
}  // namespace

// Each failure undoes the steps before it, so a null result leaves no window or subsystem behind.
// SDL's error text is copied before that teardown, whose calls could replace it.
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
    // A zero or negative size in the options becomes 1 pixel.
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, options.width), std::max(1, options.height), flags);
    if (!w) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, rflags);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        if (error) *error = SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Vsync is what the renderer reports, not what was asked for: the software fallback does not
    // request it. A failed query counts as no vsync, so run() sleeps between passes instead of
    // spinning.
    SDL_RendererInfo info{};
    bool vsync = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    // The constructor is private, which std::make_unique could not reach. From here on the backend
    // owns the window and the renderer.
    return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(engine, w, r, vsync));
}

SdlWindowBackend::SdlWindowBackend(Engine& engine, SDL_Window* window, SDL_Renderer* sdl, bool vsync)
    : engine_(engine), window_(window), sdl_(sdl), renderer_(std::make_unique<Renderer>(sdl)), vsync_(vsync) {
    // Either cursor may be null if the system has none; updateCursor() then leaves the pointer
    // alone.
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

SdlWindowBackend::~SdlWindowBackend() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    // Balances the SDL_InitSubSystem in open().
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The size is read on every call, so a resize needs no handling of its own. It is the window's
// size, not the output's pixel size, because mouse events use window units and the two differ on
// high-DPI displays.
Point SdlWindowBackend::toStage(int windowX, int windowY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return windowToStage(windowX, windowY, w, h);
}

void SdlWindowBackend::run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    while (!engine_.lifecycle().quitRequested) {
        Uint64 now = SDL_GetPerformanceCounter();
        // After a 250 ms stall the tick gets 100 ms and the other 150 ms are dropped.
        double dt = std::clamp((now - last) * 1000.0 / freq, 0.0, kMaxTickMs);
        last = now;
        if (!step(dt)) break;
        // Without vsync (or while minimised, when nothing is presented) the loop would spin.
        if (!vsync_ || minimised_) {
            // A pass that took 5 ms sleeps for 11, which holds the loop to about 60 passes a
            // second.
            double spent = (SDL_GetPerformanceCounter() - now) * 1000.0 / freq;
            if (spent < 16.0) SDL_Delay(Uint32(16.0 - spent));
        }
    }
    // The game may end the app itself (the exit dialog's quit): it hears "exiting" all the same.
    reportExiting();
}

bool SdlWindowBackend::step(double dtMs) {
    SDL_Event e;
    while (!engine_.lifecycle().quitRequested && SDL_PollEvent(&e)) handleEvent(e);
    if (engine_.lifecycle().quitRequested) return false;
    // Clamped here as well as in run(), since step() is public and may be given any time.
    engine_.tick(std::clamp(dtMs, 0.0, kMaxTickMs));
    // The tick can itself lead to a quit; no further frame is drawn then.
    if (engine_.lifecycle().quitRequested) return false;
    updateCursor();
    if (!minimised_) renderFrame();
    return true;
}

void SdlWindowBackend::renderFrame() {
    renderer_->render(engine_.stage().root());
    SDL_RenderPresent(sdl_);
}

void SdlWindowBackend::updateCursor() {
    if (!hand_ || !arrow_) return;
    // Asked on every pass, not just on mouse motion, because a clip can move under a resting
    // pointer.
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
            // Finger positions are fractions of the window, so they scale straight to the stage:
            // (0.5, 0.5) is its centre, (400, 240).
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
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, so holding Back down asks only once.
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
        case SDL_WINDOWEVENT_LEAVE:
            // The release may happen outside the window, so a press still held is cancelled rather
            // than left waiting for it.
            if (engine_.stage().pointerIsDown()) engine_.stage().pointerCancel();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (engine_.stage().pointerIsDown()) engine_.stage().pointerCancel();
            setActive(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Stops rendering and makes run() pace itself by sleeping, until the window is
            // restored.
            minimised_ = true;
            setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setActive(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimised_ = false;
            setActive(true);
            break;
        default:
            break;
    }
}

// SDL reports the same change several ways (focus, minimise, background); the game hears each
// change once.
void SdlWindowBackend::setActive(bool active) {
    // active_ starts true, so a first focus gain reports nothing; when minimising also loses the
    // focus, the second event ends here.
    if (active == active_) return;
    active_ = active;
    Lifecycle& lc = engine_.lifecycle();
    if (active && lc.onActivate) lc.onActivate();
    if (!active && lc.onDeactivate) lc.onDeactivate();
}

void SdlWindowBackend::reportExiting() {
    if (exiting_) return;
    // Set before the callback, so a quit from inside it cannot report again.
    exiting_ = true;
    if (engine_.lifecycle().onExiting) engine_.lifecycle().onExiting();
}

void SdlWindowBackend::exitApp() {
    // The game hears onExiting before the quit is requested; the later call at the end of run()
    // then does nothing.
    reportExiting();
    engine_.lifecycle().quit();
}

void SdlWindowBackend::backKey() {
    if (!engine_.services().platform.android) return;
    BackKeyEvent ev;
    if (engine_.lifecycle().onBackKey) engine_.lifecycle().onBackKey(ev);
    // The handler keeps the app open by setting defaultPrevented.
    if (ev.defaultPrevented) return;
#ifdef __ANDROID__
    SDL_AndroidBackButton();  // the system's own action
#else
    // Reached when the platform flag says Android in a build for another system: Back then ends
    // the app.
    exitApp();
#endif
}

}  // namespace mk

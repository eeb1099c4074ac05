#pragma once
// The windowed backend: an SDL window in landscape with the stage stretched over it, a GPU
// renderer synchronised to the display (software if there is none), and the real-time loop
// that turns SDL's events into the stage's pointer input and the app's lifecycle events.
//
// The loop draws a frame only when the picture changed (the stage's change count moved, or the
// window was exposed, resized or lost its textures), never more often than the display shows
// frames, and sleeps in between: until the next event when nothing is scheduled, else until
// the next timeline step, tween step or delayed call.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/display/Engine.h"
#include "platform/draw/Renderer.h"

namespace mk {

struct WindowOptions {
    std::string title = "Murkhold";
    // 0 x 0: the largest size with the stage's proportions that fits the display's usable
    // area, decorations included.
    int width = 0, height = 0;
    bool fullscreen = false;  // fullscreen at the desktop's resolution
    bool vsync = true;
};

class SdlWindowBackend {
public:
    // Null (with SDL's reason in `error` when given) if no window or renderer can be made.
    static std::unique_ptr<SdlWindowBackend> open(Engine& engine, const WindowOptions& options = {},
                                                  std::string* error = nullptr);
    ~SdlWindowBackend();
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    // Runs the loop in real time until the lifecycle asks to quit.
    void run();
    // One pass of the loop: pending events, one engine tick of `dtMs` (at most kMaxTickMs),
    // and a frame if the picture changed. False once the app has been asked to quit.
    bool step(double dtMs);
    // Delivers one SDL event to the stage or the lifecycle.
    void handleEvent(const SDL_Event& event);

    // Window coordinates (as mouse events give them) to stage units.
    Point toStage(int windowX, int windowY) const;
    bool active() const { return active_; }
    SDL_Window* window() const { return window_; }
    Renderer& renderer() { return *renderer_; }
    bool vsync() const { return vsync_; }
    // Frames drawn and presented so far.
    uint64_t framesDrawn() const { return framesDrawn_; }
    // The shortest time between two frames: one refresh of the window's display.
    double frameIntervalMs() const { return frameIntervalMs_; }

    // The longest time one tick may advance: after a stall the game slows down rather than
    // jumping ahead.
    static constexpr double kMaxTickMs = 100.0;

private:
    SdlWindowBackend(Engine& engine, SDL_Window* window, SDL_Renderer* sdl, bool vsync);
    void handleWindowEvent(const SDL_WindowEvent& e);
    void setActive(bool active);
    void exitApp();
    // Tells the game the app is ending, once, however it ends.
    void reportExiting();
    void backKey();
    void updateCursor();
    // Tick, cursor and (when `mayDraw`) a frame if one is wanted; false once quitting.
    bool pass(double dtMs, double maxTickMs, bool mayDraw);
    bool frameWanted() const;
    void renderFrame();
    // How long the real-time loop may sleep now (infinity: until an event).
    double sleepMs(double nowMs, double lastTickMs, double lastFrameMs) const;

    Engine& engine_;
    SDL_Window* window_;
    SDL_Renderer* sdl_;
    std::unique_ptr<Renderer> renderer_;
    bool vsync_;
    bool active_ = true;
    bool minimised_ = false;
    bool exiting_ = false;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    bool pointerMoved_ = true;
    uint64_t cursorChanges_ = 0;  // stage change count at the last cursor check
    uint64_t drawnChanges_ = 0;   // stage change count at the last frame
    bool frameOwed_ = true;       // the window needs a frame whatever the stage says
    uint64_t framesDrawn_ = 0;
    double frameIntervalMs_ = 1000.0 / 60.0;
    Uint32 aheadReadyEvent_ = 0;  // posted by the renderer's workers: a raster is made
    bool aheadPending_ = false;   // rasters made ahead wait to be turned into textures
};

}  // namespace mk

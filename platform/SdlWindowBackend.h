#pragma once
// The windowed backend: an SDL window in landscape with the stage stretched over it, a GPU
// renderer synchronised to the display (software if there is none), and the real-time loop
// that turns SDL's events into the stage's pointer input and the app's lifecycle events.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Renderer.h"

namespace mk {

struct WindowOptions {
    std::string title = "Murkhold";
    int width = 1280, height = 768;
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
    // One pass of the loop: pending events, one engine tick of `dtMs`, render and present.
    // False once the app has been asked to quit.
    bool step(double dtMs);
    // Delivers one SDL event to the stage or the lifecycle.
    void handleEvent(const SDL_Event& event);

    // Window coordinates (as mouse events give them) to stage units.
    Point toStage(int windowX, int windowY) const;
    bool active() const { return active_; }
    SDL_Window* window() const { return window_; }
    Renderer& renderer() { return *renderer_; }
    bool vsync() const { return vsync_; }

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
    void renderFrame();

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
};

}  // namespace mk

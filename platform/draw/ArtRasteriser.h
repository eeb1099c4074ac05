#pragma once
// Rasterises art ahead of the frame that needs it, on worker threads, into SDL surfaces; the
// loop thread turns them into textures (SDL's renderer and textures are touched only there).
// A frame that needs a raster still in the queue takes it out and makes it itself, so waiting
// never leaves the loop thread idle; and the result is the same picture whichever thread made
// it, so what is drawn does not depend on timing.
#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/TextureCache.h"

namespace mk {

class ArtRasteriser {
public:
    // A raster made: the surface is the caller's to free.
    struct Made {
        TextureKey key;
        SDL_Surface* surface = nullptr;  // null when it could not be made (unreadable, memory short)
        bool opaque = false;
    };

    // How a raster is made: rasteriseArt's signature. Tests put one in that fails.
    using Maker = std::function<SDL_Surface*(const std::string& svg, double viewW, double viewH, int w, int h,
                                             bool silhouette)>;

    // `threads` workers (0: none, every raster is made by whoever takes it). Surfaces made and
    // not yet taken hold at most `budgetBytes`; a request past that is left for later.
    // `onMade` is called each time a raster is made (a window loop that sleeps may want to wake
    // up and turn it into a texture), with the lock let go: from a worker, or from the thread
    // that made a queued raster itself in take() or finish(), so it must be safe from any
    // thread. It is fixed before any worker starts, so the workers read it without the lock.
    ArtRasteriser(int threads, size_t budgetBytes, std::function<void()> onMade = {}, Maker maker = {});
    ~ArtRasteriser();
    ArtRasteriser(const ArtRasteriser&) = delete;
    ArtRasteriser& operator=(const ArtRasteriser&) = delete;

    // Asks for a raster of `svg` (view box viewW x viewH) at `key`'s size. `now`: a frame is
    // about to wait for it, so it goes before everything asked for ahead. No-op when it is
    // already asked for or made.
    void request(const TextureKey& key, const std::string& svg, double viewW, double viewH, bool now = false);
    bool requested(const TextureKey& key) const;
    // Forgets a request nobody has begun (the caller makes it another way); true if it was
    // one. One being made or made is left as it is.
    bool withdraw(const TextureKey& key);
    // Made and waiting to be taken: take() returns it without waiting.
    bool ready(const TextureKey& key) const;
    // The raster of `key`: taken when made, waited for while a worker makes it, made here
    // when still queued. False when it was never asked for (or was dropped). A raster that
    // could not be made (the SVG unreadable, or memory short) comes back with a null surface.
    bool take(const TextureKey& key, Made& out);
    // The raster of `key` made here and now, as a worker would make it (a frame that never
    // asked for it ahead).
    Made makeHere(const TextureKey& key, const std::string& svg, double viewW, double viewH) const {
        return make(key, svg, viewW, viewH);
    }
    // The rasters made so far, to be turned into textures: all of them, or as many as fit in
    // `maxBytes` (at least one).
    std::vector<Made> takeMade(size_t maxBytes = SIZE_MAX);
    // Forgets every request and raster of `content` (its art has left the library).
    void drop(uint64_t content);
    // Waits until every request has been made (tests and measurements want a settled state).
    void finish();
    // Nothing is queued or being made.
    bool idle() const;
    // The bytes of the rasters queued, being made or made and not yet taken.
    size_t heldBytes() const {
        std::lock_guard lock(mutex_);
        return heldBytes_;
    }

private:
    struct Job {
        TextureKey key;
        std::string svg;
        double viewW = 0, viewH = 0;
    };
    enum class State { Queued, Running, Made };
    // Never throws: a raster that fails is made as a null surface, so whoever waits for it
    // is told, and a worker thread never ends the program.
    Made make(const TextureKey& key, const std::string& svg, double viewW, double viewH) const;
    // Makes a queued job with the lock let go meanwhile; the lock is held again on return.
    void run(std::unique_lock<std::mutex>& lock, std::deque<Job>::iterator job);
    void work();
    size_t bytesOf(const TextureKey& k) const { return size_t(k.w) * size_t(k.h) * 4; }

    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;
    std::map<TextureKey, State> state_;
    std::map<TextureKey, Made> made_;
    size_t budget_, heldBytes_ = 0;  // queued, running and made
    bool stopping_ = false;
    const std::function<void()> onMade_;
    const Maker maker_;
    std::vector<std::thread> threads_;
};

}  // namespace mk

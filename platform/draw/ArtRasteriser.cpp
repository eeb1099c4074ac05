/*
 * Runs a queue of raster jobs shared by the workers and by callers that cannot wait. A key enters
 * state_ as Queued, becomes Running in run() and then Made, and leaves when it is taken, withdrawn
 * or dropped. Its bytes count in heldBytes_ for exactly as long as it is in state_, so each path
 * that erases an entry also subtracts them. The mutex guards the queue and both maps but is let go
 * while a picture is made; wake_ rouses workers and done_ rouses those waiting for a result.
 */
#include "platform/draw/ArtRasteriser.h"

#include "platform/art/ArtRaster.h"

namespace mk {

// Workers start in the body, once the members they read have been initialised.
ArtRasteriser::ArtRasteriser(int threads, size_t budgetBytes, std::function<void()> onMade, Maker maker)
    : budget_(budgetBytes), onMade_(std::move(onMade)), maker_(maker ? std::move(maker) : Maker(rasteriseArt)) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

// The workers are joined before made_ is emptied, since one in the middle of a job still locks the
// mutex and reads the maps. Such a job also calls onMade_ as it ends, so whatever the callback
// uses must outlive this destructor.
ArtRasteriser::~ArtRasteriser() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    for (auto& [key, m] : made_)
        if (m.surface) SDL_FreeSurface(m.surface);
}

// Runs without the lock and on several threads at once, so maker_ must stand concurrent calls.
ArtRasteriser::Made ArtRasteriser::make(const TextureKey& key, const std::string& svg, double viewW,
                                        double viewH) const {
    Made m;
    m.key = key;
    try {
        m.surface = maker_(svg, viewW, viewH, key.w, key.h, key.variant == TextureKey::Silhouette);
    } catch (...) {
        // Out of memory, most likely: recorded like a picture that cannot be read.
        m.surface = nullptr;
    }
    m.opaque = surfaceIsOpaque(m.surface);
    return m;
}

// A request over budget leaves no trace, and requested() then says false. With a budget of 50000
// bytes, two rasters of 100 x 50 hold 40000, and a third asked for ahead would make 60000 and is
// turned away.
void ArtRasteriser::request(const TextureKey& key, const std::string& svg, double viewW, double viewH, bool now) {
    {
        std::lock_guard lock(mutex_);
        auto it = state_.find(key);
        if (it != state_.end()) {
            if (now && it->second == State::Queued) {
                auto j = std::find_if(queue_.begin(), queue_.end(), [&](const Job& q) { return q.key == key; });
                if (j != queue_.end()) {
                    Job job = std::move(*j);
                    queue_.erase(j);
                    queue_.push_front(std::move(job));
                }
            }
            return;
        }
        // Ahead of time only while the budget holds; a frame's own need always goes in.
        if (!now && heldBytes_ + bytesOf(key) > budget_) return;
        heldBytes_ += bytesOf(key);
        state_[key] = State::Queued;
        Job job{key, svg, viewW, viewH};
        if (now)
            queue_.push_front(std::move(job));
        else
            queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool ArtRasteriser::requested(const TextureKey& key) const {
    std::lock_guard lock(mutex_);
    return state_.count(key) != 0;
}

// Only a queued job can be withdrawn; once it is Running another thread has it, and its bytes stay
// counted.
bool ArtRasteriser::withdraw(const TextureKey& key) {
    std::lock_guard lock(mutex_);
    auto it = state_.find(key);
    if (it == state_.end() || it->second != State::Queued) return false;
    std::erase_if(queue_, [&](const Job& j) { return j.key == key; });
    state_.erase(it);
    heldBytes_ -= bytesOf(key);
    return true;
}

// Also true for a raster that failed, whose surface is null.
bool ArtRasteriser::ready(const TextureKey& key) const {
    std::lock_guard lock(mutex_);
    auto it = state_.find(key);
    return it != state_.end() && it->second == State::Made;
}

void ArtRasteriser::run(std::unique_lock<std::mutex>& lock, std::deque<Job>::iterator job) {
    // The job is moved out first because other threads may change the queue once the lock is let
    // go.
    Job j = std::move(*job);
    queue_.erase(job);
    state_[j.key] = State::Running;
    lock.unlock();
    Made m = make(j.key, j.svg, j.viewW, j.viewH);
    lock.lock();
    // Looked up again, since drop() may have erased the entry meanwhile. If the key was asked for
    // again and two threads make it, the first to finish stores its raster and the second finds
    // the state no longer Running and frees its own.
    auto it = state_.find(j.key);
    // Dropped (its art left) or asked for anew while it was being made: thrown away.
    if (it == state_.end() || it->second != State::Running || stopping_) {
        if (m.surface) SDL_FreeSurface(m.surface);
    } else {
        made_[j.key] = m;
        it->second = State::Made;
    }
    done_.notify_all();
    if (onMade_) {
        // The raster can be taken by another thread during this call, so callers of run() must
        // look up the key afresh afterwards.
        lock.unlock();
        onMade_();
        lock.lock();
    }
}

bool ArtRasteriser::take(const TextureKey& key, Made& out) {
    std::unique_lock lock(mutex_);
    auto it = state_.find(key);
    if (it == state_.end()) return false;
    if (it->second == State::Queued) {
        // Nobody has started it: made here rather than waited for.
        auto j = std::find_if(queue_.begin(), queue_.end(), [&](const Job& q) { return q.key == key; });
        if (j != queue_.end()) run(lock, j);
    }
    // A missing entry also ends the wait, or a drop() during it would leave this thread waiting
    // for good. The lookup in made_ then tells the two cases apart.
    done_.wait(lock, [&] {
        auto s = state_.find(key);
        return s == state_.end() || s->second == State::Made;
    });
    auto m = made_.find(key);
    if (m == made_.end()) return false;
    out = m->second;
    made_.erase(m);
    state_.erase(key);
    heldBytes_ -= bytesOf(key);
    return true;
}

// Goes in key order, not the order of making, and stops at the first raster that does not fit.
// With a limit of 100000, sizes 60000, 50000 and 30000 yield only the first. The caller owns the
// surfaces returned.
std::vector<ArtRasteriser::Made> ArtRasteriser::takeMade(size_t maxBytes) {
    std::lock_guard lock(mutex_);
    std::vector<Made> out;
    size_t taken = 0;
    for (auto it = made_.begin(); it != made_.end() && (out.empty() || taken + bytesOf(it->first) <= maxBytes);) {
        taken += bytesOf(it->first);
        out.push_back(it->second);
        // made_ is erased last because the key used here lives in its node.
        state_.erase(it->first);
        heldBytes_ -= bytesOf(it->first);
        it = made_.erase(it);
    }
    return out;
}

void ArtRasteriser::drop(uint64_t content) {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [&](const Job& j) { return j.key.content == content; });
    for (auto it = state_.begin(); it != state_.end();) {
        if (it->first.content != content) {
            ++it;
            continue;
        }
        auto m = made_.find(it->first);
        if (m != made_.end()) {
            if (m->second.surface) SDL_FreeSurface(m->second.surface);
            made_.erase(m);
        }
        // The bytes of a raster still being made are given back now, as run() will find no entry
        // and subtract nothing.
        heldBytes_ -= bytesOf(it->first);
        it = state_.erase(it);  // one being made is thrown away when it is done
    }
    done_.notify_all();
}

// The results stay in made_ and still count as held until they are taken.
void ArtRasteriser::finish() {
    std::unique_lock lock(mutex_);
    // What the workers have not started is made here too.
    while (!queue_.empty()) run(lock, queue_.begin());
    done_.wait(lock, [&] {
        for (auto& [k, s] : state_)
            if (s != State::Made) return false;
        return true;
    });
}

// Rasters made but not taken do not count as work, so this can be true while heldBytes() is above
// zero.
bool ArtRasteriser::idle() const {
    std::lock_guard lock(mutex_);
    for (auto& [k, s] : state_)
        if (s != State::Made) return false;
    return true;
}

void ArtRasteriser::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The queue is tested before sleeping, so a job whose notify found no worker waiting is
        // still picked up.
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        run(lock, queue_.begin());
    }
}

}  // namespace mk

#pragma once
// Display state of a clip that tells the stage when it changes. The window draws a frame only
// when its picture may have changed, so every field the renderer reads is held in one of these
// types: a write that changes the value marks the stage, and no write can slip past, because
// the value itself is reachable only for reading. Writing the value it already holds marks
// nothing.
#include <optional>
#include <utility>

#include "platform/display/Geometry.h"

namespace mk {

class Clip;

// Tells the stage that `owner`'s picture changed (Clip.cpp). `ownVisibility` is set for the
// clip's own visible flag: that change shows whatever the clip itself is.
void noteDisplayChange(const Clip* owner, bool ownVisibility);

template <class T, bool kVisibility = false>
class Watched {
public:
    explicit Watched(const Clip* owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            noteDisplayChange(owner_, kVisibility);
        }
        return *this;
    }
    template <class U>
    Watched& operator+=(const U& d) { return *this = T(value_ + d); }
    template <class U>
    Watched& operator-=(const U& d) { return *this = T(value_ - d); }
    template <class U>
    Watched& operator*=(const U& d) { return *this = T(value_ * d); }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    const Clip* owner_;
    T value_;
};

// An optional value (a clip's glow), read as a std::optional is.
template <class T>
class WatchedOptional {
public:
    explicit WatchedOptional(const Clip* owner) : value_(owner) {}
    WatchedOptional& operator=(const std::optional<T>& v) {
        value_ = v;
        return *this;
    }
    WatchedOptional& operator=(const T& v) { return *this = std::optional<T>(v); }
    WatchedOptional& operator=(std::nullopt_t) { return *this = std::optional<T>(); }
    void reset() { *this = std::nullopt; }

    bool has_value() const { return value_.get().has_value(); }
    explicit operator bool() const { return has_value(); }
    const T& operator*() const { return *value_.get(); }
    const T* operator->() const { return &*value_.get(); }
    operator const std::optional<T>&() const { return value_.get(); }

private:
    Watched<std::optional<T>> value_;
};

// A clip's placement in its parent.
struct ClipTransform {
    explicit ClipTransform(const Clip* owner)
        : x(owner), y(owner), scaleX(owner, 1), scaleY(owner, 1), rotation(owner) {}
    ClipTransform& operator=(const Transform& t) {
        x = t.x;
        y = t.y;
        scaleX = t.scaleX;
        scaleY = t.scaleY;
        rotation = t.rotation;
        return *this;
    }
    operator Transform() const { return {x, y, scaleX, scaleY, rotation}; }
    Matrix matrix() const { return Matrix::fromTransform(x, y, scaleX, scaleY, rotation); }

    Watched<double> x, y, scaleX, scaleY, rotation;
};

// A clip's colour modulation.
struct ClipTint {
    explicit ClipTint(const Clip* owner) : alpha(owner, 1), r(owner, 1), g(owner, 1), b(owner, 1) {}
    ClipTint& operator=(const Tint& t) {
        alpha = t.alpha;
        r = t.r;
        g = t.g;
        b = t.b;
        return *this;
    }
    operator Tint() const { return {alpha, r, g, b}; }

    Watched<double> alpha, r, g, b;
};

}  // namespace mk

#pragma once
// Clocks and random sources: the system ones, and the settable ones the headless driver and
// the tests inject.
#include <cstdint>
#include <random>

#include "platform/services/Services.h"

namespace mk {

class SystemClock : public Clock {
public:
    double nowMs() override;
};

// A clock that starts at a given time and moves only when told, or with the engine's time.
class ManualClock : public Clock {
public:
    explicit ManualClock(double startMs = 0) : nowMs_(startMs) {}
    double nowMs() override { return nowMs_; }
    void set(double ms) { nowMs_ = ms; }
    void advance(double ms) { nowMs_ += ms; }

private:
    double nowMs_;
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    double next01() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace mk

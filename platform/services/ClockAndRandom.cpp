/*
 * Reads the system's wall clock, cut to whole milliseconds and returned as a double.
 */
#include "platform/services/ClockAndRandom.h"

#include <chrono>

namespace mk {

double SystemClock::nowMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace mk

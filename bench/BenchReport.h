#pragma once
// How the benchmarks report: one line per figure, printed as soon as it is measured, with its
// budget beside it and whether it holds. Timings are medians of several runs, because the
// machine is shared and single runs are noisy.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace mk::bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values);
// The CPU this process has spent so far, every thread's, user and system.
double processCpuSeconds();

// Prints a section heading.
void section(const std::string& title);
// Prints one figure. A budget is an upper bound in the figure's own unit.
void figure(const std::string& name, double value, const std::string& unit,
            std::optional<double> budget = std::nullopt, const std::string& note = {});
// A line of explanation (what could not be measured, and why).
void note(const std::string& text);

// Number of figures over their budget so far.
int overBudget();

}  // namespace mk::bench

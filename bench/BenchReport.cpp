/*
 * Prints benchmark results as aligned text and keeps a process-wide tally of missed budgets. Each
 * print is flushed at once, so results appear before the next long measurement starts.
 */
#include "BenchReport.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace mk::bench {

namespace {
int g_over = 0;
}

double median(std::vector<double> v) {
    // Sorts its own copy, so the caller's order of runs survives. For 10, 1, 3, 2 the middle pair
    // is 2 and 3, giving 2.5; no values give 0.
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void section(const std::string& title) {
    std::printf("\n== %s\n", title.c_str());
    std::fflush(stdout);
}

void figure(const std::string& name, double value, const std::string& unit, std::optional<double> budget,
            const std::string& note) {
    std::string verdict;
    char budgetText[64] = "";
    if (budget) {
        // A value equal to its budget passes; figures without a budget never count as over.
        bool ok = value <= *budget;
        if (!ok) ++g_over;
        std::snprintf(budgetText, sizeof budgetText, "budget %9.2f %-3s", *budget, unit.c_str());
        verdict = ok ? "ok" : "OVER";
    }
    std::printf("  %-72s %9.2f %-3s  %-18s %-4s %s\n", name.c_str(), value, unit.c_str(), budgetText,
                verdict.c_str(), note.c_str());
    std::fflush(stdout);
}

void note(const std::string& text) {
    std::printf("  (%s)\n", text.c_str());
    std::fflush(stdout);
}

int overBudget() { return g_over; }

}  // namespace mk::bench

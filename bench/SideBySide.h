#pragma once
// Two costs measured side by side: each round times one run of the measured
// work and one of the floor it is compared with, in alternating order, so a
// machine shared with other work loads both alike. The ratio is given for the
// fastest runs (min) and for the typical ones (median), with the goal the
// measured work is held to.
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The rounds to run: $LNS_BENCH_ROUNDS when it is a positive number, else
// `byDefault`.
inline int rounds(int byDefault)
{
    const int n = qEnvironmentVariableIntValue("LNS_BENCH_ROUNDS");
    return n > 0 ? n : byDefault;
}

struct Samples {
    std::vector<double> ms;

    double min() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double median() const
    {
        if (ms.empty())
            return 0;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        const size_t n = s.size();
        return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    }
};

// Milliseconds that `work` takes.
inline double timeMs(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct SideBySide {
    Samples measured, floor;

    // One round: both, the floor first in every other round. `prepare` runs
    // untimed before each of them.
    void round(int index, const std::function<void()>& measuredWork, const std::function<void()>& floorWork,
               const std::function<void()>& prepare = {})
    {
        auto one = [&](Samples& into, const std::function<void()>& work) {
            if (prepare)
                prepare();
            into.ms.push_back(timeMs(work));
        };
        if (index % 2) {
            one(floor, floorWork);
            one(measured, measuredWork);
        } else {
            one(measured, measuredWork);
            one(floor, floorWork);
        }
    }

    double minRatio() const { return floor.min() > 0 ? measured.min() / floor.min() : 0; }
    double medianRatio() const { return floor.median() > 0 ? measured.median() / floor.median() : 0; }

    // "<what>: <measured> min/median ms, <floor> min/median ms, ratio min / median (goal <= g): met|NOT met";
    // a goal of 0 prints the figures alone (a figure for information).
    void print(const char* what, const char* measuredName, const char* floorName, double goal,
               double scale = 1, const char* unit = "ms") const
    {
        std::printf("%s: %s %.3g / %.3g %s, %s %.3g / %.3g %s (min / median of %zu rounds); ratio %.2f / %.2f",
                    what, measuredName, measured.min() * scale, measured.median() * scale, unit, floorName,
                    floor.min() * scale, floor.median() * scale, unit, measured.ms.size(), minRatio(), medianRatio());
        if (goal > 0)
            std::printf(" (goal <= %.2f: %s)", goal, medianRatio() <= goal ? "met" : "NOT met");
        std::printf("\n");
    }
};

} // namespace bench

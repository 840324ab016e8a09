#pragma once
// What the benchmarks share to time their work and report it: a clock, the
// median of a set of figures, and a console reporter that also keeps the
// median time per iteration of every benchmark, so a benchmark's main can
// print ratios and verdicts after the run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// 0 for no figures.
inline double MedianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration)
                m_times[name].push_back(run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median")
                m_medians[name] = run.GetAdjustedRealTime();
        }
    }

    // The median time per iteration of a benchmark's repetitions, in the
    // benchmark's own time unit; 0 when it did not run. With
    // --benchmark_report_aggregates_only only the median aggregate arrives.
    double Median(const std::string &name)
    {
        if (const auto found = m_medians.find(name); found != m_medians.end())
            return found->second;
        return MedianOf(m_times[name]);
    }

private:
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, double> m_medians;
};

#pragma once
// For benchmarks that print one run's time against another's: the repetitions run
// alternately unless the caller chose otherwise, and the reporter keeps each benchmark's CPU
// time per iteration (the median over repetitions), as the machine is shared and wall time
// follows its load, and its counters, for what only wall time can show.

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace benchratio {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration ? !times.count(name) : run.aggregate_name == "median") {
                times[name] = run.GetAdjustedCPUTime();
                counters[name] = run.counters;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const
    {
        auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }
    // A user counter of the same run (the median over repetitions); 0 when there is none.
    double counter(const std::string& name, const std::string& key) const
    {
        auto it = counters.find(name);
        if (it == counters.end())
            return 0.0;
        auto c = it->second.find(key);
        return c == it->second.end() ? 0.0 : c->second.value;
    }
    std::map<std::string, double> times;
    std::map<std::string, benchmark::UserCounters> counters;
};

// Initializes the library with ten alternating repetitions added when the command line names
// neither; false when an argument is not understood.
inline bool initialize(int argc, char** argv)
{
    static std::string repetitions = "--benchmark_repetitions=10";
    static std::string interleave = "--benchmark_enable_random_interleaving=true";
    auto named = [&](const char* flag) {
        for (int i = 1; i < argc; ++i)
            if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
                return true;
        return false;
    };
    static std::vector<char*> args;
    args.assign(argv, argv + argc);
    if (!named("--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!named("--benchmark_enable_random_interleaving"))
        args.push_back(interleave.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

} // namespace benchratio

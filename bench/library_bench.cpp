// Times the libraries against plain C formatting in the same run, and prints the ratios.
#include "report/fields.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace quilmar {
namespace {

/// Formats values of the sizes that reports hold, in the fields that they use most.
template <typename Format>
void formatFields(benchmark::State& state, Format format) {
    std::mt19937 random(1);
    std::vector<double> values(1000);
    for (double& value : values)
        value = std::uniform_real_distribution(-9.0, 9.0)(random);

    for ([[maybe_unused]] auto iteration : state) {
        for (const double value : values) {
            for (const auto& [width, decimals] : {std::pair(6, 3), {10, 5}, {15, 8}, {25, 15}})
                format(value, width, decimals);
        }
    }
}

void fieldsByKolomdesimal(benchmark::State& state) {
    formatFields(state, [](double x, int width, int decimals) {
        benchmark::DoNotOptimize(KOLOMDESIMAL(x, width, decimals));
    });
}

void fieldsBySnprintf(benchmark::State& state) {
    formatFields(state, [](double x, int width, int decimals) {
        std::array<char, 64> text;
        benchmark::DoNotOptimize(
            std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, x));
    });
}

BENCHMARK(fieldsByKolomdesimal)->Repetitions(5)->MinTime(0.2);
BENCHMARK(fieldsBySnprintf)->Repetitions(5)->MinTime(0.2);

/// Keeps each benchmark's median time instead of printing it.
class Medians : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    [[nodiscard]] double ratio(const std::string& measured, const std::string& yardstick) const {
        return times_.at(measured) / times_.at(yardstick);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace
} // namespace quilmar

int main() {
    quilmar::Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    std::printf("%5.2f  time of KOLOMDESIMAL / snprintf (aim: at most 0.5)\n",
                medians.ratio("fieldsByKolomdesimal", "fieldsBySnprintf"));
}

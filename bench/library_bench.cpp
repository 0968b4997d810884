// Times the libraries against plain C formatting in the same run, and prints the ratios.
#include "molk/molk.h"
#include "report/fields.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace quilmar {
namespace {

/// Formats values of the sizes that reports hold, in the fields that they use most.
template <typename Format>
void formatFields(benchmark::State& state, Format format) {
    // The fixed seed gives both formatters the same 1000 values, so their times differ by the
    // formatting alone.
    std::mt19937 random(1);
    std::vector<double> values(1000);
    for (double& value : values)
        value = std::uniform_real_distribution(-9.0, 9.0)(random);

    // Only this loop is timed; the values are made before it. One iteration formats 1000 values in
    // four fields each, so 4000 calls.
    for ([[maybe_unused]] auto iteration : state) {
        for (const double value : values) {
            for (const auto& [width, decimals] : {std::pair(6, 3), {10, 5}, {15, 8}, {25, 15}})
                format(value, width, decimals);
        }
    }
}

void fieldsByKolomdesimal(benchmark::State& state) {
    formatFields(state, [](double x, int width, int decimals) {
        // The text is otherwise unused, and without DoNotOptimize the compiler could drop the call
        // that is being timed.
        benchmark::DoNotOptimize(KOLOMDESIMAL(x, width, decimals));
    });
}

void fieldsBySnprintf(benchmark::State& state) {
    formatFields(state, [](double x, int width, int decimals) {
        // The widest field is 25 characters, so 64 bytes hold each text and its terminating null.
        std::array<char, 64> text;
        benchmark::DoNotOptimize(
            std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, x));
    });
}

BENCHMARK(fieldsByKolomdesimal)->Repetitions(5)->MinTime(0.2);
BENCHMARK(fieldsBySnprintf)->Repetitions(5)->MinTime(0.2);

/// Case 1 on [0, 3], where every value fits its field.
constexpr int stepCount = 100'000;
// This is 0.00003, which the three decimals of the listing show as 0.000.
constexpr double stepWidth = 3.0 / stepCount;
constexpr double startValue = 2;

void stepsByRk4(benchmark::State& state) {
    double result = 0;
    for ([[maybe_unused]] auto iteration : state)
        RK4(0, startValue, stepCount, stepWidth, result, 1);
}

/// The arithmetic of RK4, unchecked, and as many bytes as it writes.
void printSteps(std::FILE* listing, std::FILE* summary) {
    // Extended precision starts here: h is the double step width widened, not 3 / 100000 worked
    // out anew.
    constexpr long double h = stepWidth;
    const auto stage = [&](int number, double x, double y) {
        // In the first stage x = 0 and y = 2, so the slope is 4 - 1 = 3 and k is 0.00009. The
        // float constant is widened as it stands, so it differs slightly from a long double 0.8.
        const double slope = 4 * std::exp(-(x * static_cast<long double>(0.8F))) - y * 0.5L;
        const double k = h * slope;
        std::fprintf(listing, " k%d = %6.3f*%6.3f = %10.6f\r\n", number, stepWidth, slope, k);
        return k;
    };
    double x = 0;
    double y = startValue;
    for (int i = 0; i < stepCount; ++i) {
        std::fputs("\r\n", listing);
        // The order matters: stages 2 and 3 start from half the k before them, and stage 4 from
        // the whole of k3.
        const double k1 = stage(1, x, y);
        const double k2 = stage(2, h / 2 + x, y + k1 / 2.0L);
        const double k3 = stage(3, h / 2 + x, y + k2 / 2.0L);
        const double k4 = stage(4, h + x, y + static_cast<long double>(k3));
        // The line printed below shows the y that the step started from, which the next statement
        // overwrites.
        const double previous = y;
        y = (2.0L * k2 + 2.0L * k3 + k1 + k4) / 6 + y;
        // x moves on only after the four stages, which all count from the start of the step; the
        // printed x is the end of it.
        x = h + x;
        std::fprintf(listing, " x = %6.3f: y = %6.3f+(%6.3f+2*%6.3f+2*%6.3f+%6.3f)/6 = %10.6f\r\n",
                     x, previous, k1, k2, k3, k4, y);
        std::fprintf(summary, "%6.3f   %15.8f\r\n", x, y);
    }
}

void stepsByFprintf(benchmark::State& state) {
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    // Opening, writing and closing all fall inside the timed iteration. The files close at the end
    // of the loop body, so flushing the last buffer counts too.
    for ([[maybe_unused]] auto iteration : state) {
        // Binary mode writes the "\r\n" endings unchanged, and opening for writing empties what an
        // earlier repetition left.
        const File listing(std::fopen(listingFile, "wb"), std::fclose);
        const File summary(std::fopen(summaryFile, "wb"), std::fclose);
        if (!listing || !summary)
            throw std::runtime_error("cannot open the reports");
        printSteps(listing.get(), summary.get());
    }
}

// One iteration is already a run of 100000 steps. The five repetitions are there to give a median.
BENCHMARK(stepsByRk4)->Repetitions(5)->Iterations(1);
BENCHMARK(stepsByFprintf)->Repetitions(5)->Iterations(1);

/// Keeps each benchmark's median time instead of printing it.
class Medians : public benchmark::BenchmarkReporter {
public:
    // Returning false here would make the library skip the benchmarks.
    bool ReportContext(const Context& /*context*/) override { return true; }

    // Repeated benchmarks arrive as single runs and as aggregates such as mean and median. The key
    // is the bare function name, without the suffixes for repetitions and time, so that ratio can
    // ask for it.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    // Throws std::out_of_range for a name that has no median, instead of dividing by a made-up
    // zero.
    [[nodiscard]] double ratio(const std::string& measured, const std::string& yardstick) const {
        return times_.at(measured) / times_.at(yardstick);
    }

private:
    std::map<std::string, double> times_;
};

/// Runs the benchmarks in a folder of their own, since the libraries write where they stand.
void runInTemporaryFolder(Medians& medians) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the six X characters in place, so afterwards the string holds the real
    // path.
    std::string folder = fs::temp_directory_path() / "quilmar-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr)
        throw std::runtime_error("cannot create " + folder);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    benchmark::RunSpecifiedBenchmarks(&medians);
    // Step out of the folder before removing it, so that the process is not left in a directory
    // that no longer exists.
    fs::current_path(previous);
    fs::remove_all(folder);
}

} // namespace
} // namespace quilmar

int main() {
    quilmar::Medians medians;
    quilmar::runInTemporaryFolder(medians);
    std::printf("%5.2f  time of KOLOMDESIMAL / snprintf (aim: at most 0.5)\n",
                medians.ratio("fieldsByKolomdesimal", "fieldsBySnprintf"));
    std::printf("%5.2f  time of RK4 / an fprintf loop (aim: at most 1)\n",
                medians.ratio("stepsByRk4", "stepsByFprintf"));
}

// Runs each benchmark in a process of its own, since a process has one engine and one set of static state.
//
// The library calls a benchmark's function several times to find a number of iterations. One that starts an
// engine must therefore fix that number with `Iterations`. It hands what it finds to `Figures`.

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmark/harness/figures.h"
#include "engine/base/log.h"

namespace glimmora {
namespace {

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double iterationMs = 1000 * run.real_accumulated_time / static_cast<double>(run.iterations);
            passed &= Figures::Report(run.run_name.function_name, iterationMs) && !run.error_occurred;
        }
    }

    bool passed = true;
};

void PrintUsage() {
    std::puts("Usage: glimmora-benchmark [--benchmark_filter=REGEX] [--benchmark_min_time=SECONDS]");
}

void SetFlag(std::string flag) {
    // The library keeps a pointer to the program's name.
    static std::string program = "glimmora-benchmark";
    std::vector<char*> arguments{program.data(), flag.data()};
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

/// Those that the command line's filter selects.
std::vector<std::string> ListBenchmarks() {
    std::stringstream listing;
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&listing);
    SetFlag("--benchmark_list_tests=true");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    SetFlag("--benchmark_list_tests=false");

    std::vector<std::string> names;
    for (std::string name; std::getline(listing, name);) names.push_back(name);
    return names;
}

std::string PatternFor(const std::string& name) {
    std::string pattern = "^";
    for (const char character : name) {
        if (std::string_view("\\^$.|?*+()[{").find(character) != std::string_view::npos) pattern += '\\';
        pattern += character;
    }
    return pattern + '$';
}

bool RunAlone(const std::string& name) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        FigureReporter reporter;
        try {
            benchmark::RunSpecifiedBenchmarks(&reporter, PatternFor(name));
        } catch (...) {
            Log::Exception(std::current_exception());
            reporter.passed = false;
        }
        std::exit(reporter.passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

bool RunAll() {
    const std::vector<std::string> names = ListBenchmarks();
    Figures::PrintHeading();
    bool passed = !names.empty();
    for (const std::string& name : names) {
        if (RunAlone(name)) continue;
        Log::Error("{} failed", name);
        passed = false;
    }
    return passed;
}

}  // namespace
}  // namespace glimmora

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv, glimmora::PrintUsage);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    return glimmora::RunAll() ? EXIT_SUCCESS : EXIT_FAILURE;
}

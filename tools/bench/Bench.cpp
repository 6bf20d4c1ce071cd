/*
 * Holds the benchmarks by name and runs the one named on the command line. Benchmark constants
 * enter themselves in the registry while static objects are constructed, so main finds them
 * without a list. Bodies print figures to stdout, while usage and errors go to stderr with exit
 * codes 2 and 1.
 */
#include "Bench.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Trace.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <map>

namespace bench {
namespace {

struct Entry {
    std::string_view summary;
    Benchmark::Body body;
};

// A static inside a function is built on first use, so constants in other files can register
// whatever the order of their initialisation.
std::map<std::string_view, Entry>& registry() {
    static std::map<std::string_view, Entry> entries;
    return entries;
}

int printUsage() {
    fmt::print(stderr, "usage: hearts-bench NAME\n");
    for (const auto& [name, entry] : registry())
        fmt::print(stderr, "  {:<10} {}\n", name, entry.summary);
    return 2;
}

} // namespace

Benchmark::Benchmark(std::string_view name, std::string_view summary, Body body) {
    // The map keeps views, so names and summaries must outlive it, as literals do. A second
    // benchmark of the same name is ignored.
    registry().emplace(name, Entry{summary, body});
}

void report(std::string_view figure, double number) {
    fmt::print("{}: {}\n", figure, platform::formatNumber(std::round(number * 1000) / 1000));
    // Shows each figure at once, even when the output goes to a pipe.
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // Nearest rank: with 5 samples, a share of 0.5 gives rank 3 and 0.99 gives rank 5. The clamp
    // turns a share of 0 into the smallest sample.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

// The first two fields are the total and the resident pages. When the file cannot be read the
// result is 0, not an error.
double residentMegabytes(int processId) {
    std::ifstream statistics(fmt::format("/proc/{}/statm", processId != 0 ? processId : getpid()));
    double totalPages = 0;
    double residentPages = 0;
    statistics >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double processorMs(int processId) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(processId, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw platform::Error("The process to be measured has gone.");
    return 1e3 * static_cast<double>(used.tv_sec) + 1e-6 * static_cast<double>(used.tv_nsec);
}

Stopwatch::Stopwatch() : _start(platform::SystemClock().now()) {}

double Stopwatch::elapsedMs() const {
    return platform::SystemClock().now() - _start;
}

} // namespace bench

int main(int argc, char** argv) {
    const auto chosen = bench::registry().find(argc > 1 ? argv[1] : "");
    if (chosen == bench::registry().end())
        return bench::printUsage();
    try {
        const auto quiet = platform::redirectTrace([](std::string_view) {});
        chosen->second.body(bench::Arguments(argv + 2, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "hearts-bench: {}\n", error.what());
        return 1;
    }
}

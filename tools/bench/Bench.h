#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

// What follows the benchmark's name on the command line.
using Arguments = std::vector<std::string>;

// One measurement that `hearts-bench NAME` can make. Each is a constant in a file of its own:
//
//   const Benchmark DECK("deck", "generating and loading a deck", measureDeck);
class Benchmark {
public:
    using Body = void (*)(const Arguments&);

    Benchmark(std::string_view name, std::string_view summary, Body body);
};

// Prints one line of `figure: number`.
void report(std::string_view figure, double number);

// The sample that the given share (0.5 for the median) of the samples does not exceed; 0 without samples.
double percentile(std::vector<double> samples, double share);

// The memory that a process holds in RAM; this process when none is named.
double residentMegabytes(int processId = 0);

// The processor time that all the threads of a process have had so far.
double processorMs(int processId);

// Measures real time from its construction, whatever clock the event loop runs on.
class Stopwatch {
public:
    Stopwatch();
    double elapsedMs() const;

private:
    double _start;
};

} // namespace bench

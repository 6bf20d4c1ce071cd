/*
 * Measures how long the game takes to show its main menu and how much memory it then holds, beside
 * a program that only opens a GL window, and how busy the resting menu keeps the processor. Each
 * child process prints a line once its frame is drawn, and the wait for that line ends the timing.
 * The resting figure comes from a separate first start, stopped before the rounds begin.
 */
#include "Bench.h"
#include "support/ChildProcess.h"

#include <csignal>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using support::ChildProcess;

constexpr int ROUNDS = 9;
constexpr const char* BARE_PROGRAM = "hearts-bench-bare";
constexpr const char* GAME_PROGRAM = "hearts-bench-game";
// Both programs print this once their frame has been drawn.
constexpr const char* SHOWN = "[bench] shown";
constexpr auto FADE_IN = 1s;
constexpr auto REST = 5s;

ChildProcess launch(const char* program, const support::TempDirectory& storage) {
    return ChildProcess(
        program, {"--size", "1024x768"},
        {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"XDG_DATA_HOME", storage.path()}});
}

// Of each start, the time until its frame and the memory held then.
struct Starts {
    void add(const char* program, const support::TempDirectory& storage) {
        // Starts before the launch, so that creating the process counts towards the time.
        const Stopwatch watch;
        ChildProcess process = launch(program, storage);
        process.waitForLine(SHOWN);
        times.push_back(watch.elapsedMs());
        megabytes.push_back(residentMegabytes(process.id()));
    }

    std::vector<double> times;
    std::vector<double> megabytes;
};

double percentOfCoreAtRest(ChildProcess& game) {
    game.waitForLine(SHOWN);
    // Without this wait the frames of the fade would count as rest.
    std::this_thread::sleep_for(FADE_IN);
    const double before = processorMs(game.id());
    const Stopwatch watch;
    std::this_thread::sleep_for(REST);
    // Processor time over real time: 50 ms used in 5000 ms gives 1, and several busy threads can
    // exceed 100.
    return 100 * (processorMs(game.id()) - before) / watch.elapsedMs();
}

void measureStartup(const Arguments&) {
    const support::TempDirectory storage;
    // Shares its storage with the rounds, so they find whatever this start has written there.
    ChildProcess firstStart = launch(GAME_PROGRAM, storage);
    const double restPercent = percentOfCoreAtRest(firstStart);
    firstStart.stop(SIGTERM);

    // In turns, so that whatever else the machine does weighs on both alike.
    Starts bare;
    Starts menu;
    for (int round = 0; round < ROUNDS; ++round) {
        bare.add(BARE_PROGRAM, storage);
        menu.add(GAME_PROGRAM, storage);
    }
    report("bare_ms", percentile(bare.times, 0.5));
    report("bare_mb", percentile(bare.megabytes, 0.5));
    report("menu_ms", percentile(menu.times, 0.5));
    report("menu_mb", percentile(menu.megabytes, 0.5));
    report("rest_cpu_percent", restPercent);
}

const Benchmark STARTUP("startup", "starting up to the main menu, against a bare GL window", measureStartup);

} // namespace

} // namespace bench

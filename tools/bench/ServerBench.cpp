/*
 * Puts a separate server process under load from many simulated players and reports its speed,
 * memory and processor use. All visitors run on one event loop in this process and write into one
 * Tally, which therefore needs no lock. They arrive one after another, and the measurement starts
 * only when they have settled. Each visitor identifies itself, joins a table, answers the server's
 * log entries after a pause and joins again when a game is over.
 */
#include "Bench.h"
#include "platform/codecs/MessagePack.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Heap.h"
#include "platform/runtime/Random.h"
#include "server/net/Descriptors.h"
#include "support/Autopilot.h"
#include "support/ServerProcess.h"
#include "wirrel/RpcReceivedObject.h"
#include "wirrel/RpcWirrel.h"
#include "wirrel/Wirrel.h"

#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <map>

namespace bench {
namespace {

using platform::EventLoop;
using platform::Value;

constexpr int DEFAULT_PLAYERS = 10'000;
// A hand takes a minute and these games last one or two, so that deals, results and new tables are all
// measured.
constexpr int DEFAULT_SECONDS = 130;
constexpr const char* POINTS_TO_END = "20";
constexpr double MS_BETWEEN_ARRIVALS = 2;
constexpr double MS_TO_SETTLE = 3000;
constexpr int MIN_THINKING_MS = 700;
constexpr int MAX_THINKING_MS = 1300;
constexpr int REQUEST_TIMEOUT_SECONDS = 10;

// Visitors hold a reference to this, so it has to outlive them. The error counts are keyed by the
// text that reportErrors prints.
struct Tally {
    std::vector<double> moveMs;
    int games = 0;
    std::map<std::string, int> errors;
};

// Somebody who plays one game after another, and times each move until its entry comes back.
class Visitor : public wirrel::RpcWirrel {
public:
    Visitor(int port, const std::string& name, Tally& tally)
        : RpcWirrel("127.0.0.1", port), _name(name), _seat(name), _tally(tally) {}

    // A connection alone is not enough: at least one log entry must have arrived.
    bool isPlaying() const { return isConnected() && _lastEventId > 0; }

private:
    void connected() override {
        // Joining waits for the answer to the identification, so the server knows the player by
        // then.
        ask(
            "identification", Value::Map{{"player_id", _name}}, [this](const Value&) { join(); });
    }
    void disconnected() override { ++_tally.errors["connection closed"]; }
    void failed(wirrel::RpcObject::Reason) override { ++_tally.errors["connection failed"]; }

    void receivedMessageHandler(const wirrel::RpcReceivedMessage& message) override {
        for (const Value& entry : message.params()["log_entries"].listOrEmpty())
            see(entry);
        // Asked only after the whole batch of entries has been seen, so the move rests on the
        // latest state.
        if (const auto move = _seat.takeMove()) {
            // Random pauses keep the visitors from moving in step and loading the server in
            // bursts.
            const int thinkingMs = platform::Random::shared().between(MIN_THINKING_MS, MAX_THINKING_MS);
            _thinking = EventLoop::current().schedule(thinkingMs, [this, move] { play(*move); });
        }
    }

    void ask(const char* command, Value params, wirrel::RpcRequest::OnSucceeded answered) {
        sendRequest(
            command, std::move(params), std::move(answered),
            [this] { ++_tally.errors["request unanswered"]; }, REQUEST_TIMEOUT_SECONDS);
    }

    void join() {
        ask(
            "join", Value::Map{{"engine", "hearts"}}, [](const Value&) {});
    }

    void play(const Value& move) {
        // Starts before sending, so the time covers the way there, the server's work and the way
        // back. The move is a message without a reply; its log entry in see() stops the watch.
        _sinceMove.emplace();
        sendMessage("engine_command", move);
    }

    // A move that the server loses comes back as a time-out.
    void see(const Value& entry) {
        const std::string& cmd = entry["cmd"].asText();
        if (cmd == "timeout")
            ++_tally.errors["move timed out"];
        // Ids must rise strictly, also from one game to the next, as the last id is not reset. The
        // new id is taken over even after an error, so 5, 3, 4 counts once.
        if (entry["eventId"].asInt() <= _lastEventId)
            ++_tally.errors["event id did not rise"];
        _lastEventId = entry["eventId"].asInt();
        _seat.see(entry);

        const bool isMove = cmd == "choice" || cmd == "passed" || cmd == "moonShot";
        // Entries of the other players at the table arrive here too, so the name is compared.
        // Resetting the watch keeps one move from being timed twice.
        if (isMove && _sinceMove && entry["player"].asText() == _name) {
            _tally.moveMs.push_back(_sinceMove->elapsedMs());
            _sinceMove.reset();
        } else if (cmd == "gameover") {
            ++_tally.games;
            join();
        }
    }

    std::string _name;
    support::Autopilot _seat;
    Tally& _tally;
    int _lastEventId = 0;
    platform::Subscription _thinking;
    std::optional<Stopwatch> _sinceMove;
};

// The loop can be run again after it exits, which lets measureServer alternate between running it
// and taking samples.
void runFor(EventLoop& loop, double ms) {
    const auto end = loop.schedule(ms, [&loop] { loop.exit(0); });
    loop.run();
}

void reportErrors(const Tally& tally) {
    int total = 0;
    for (const auto& [kind, count] : tally.errors) {
        total += count;
        if (count > 0)
            fmt::print(stderr, "{} x {}\n", count, kind);
    }
    report("errors", total);
}

void measureServer(const Arguments& arguments) {
    const int playerCount = !arguments.empty() ? std::stoi(arguments[0]) : DEFAULT_PLAYERS;
    const int seconds = arguments.size() > 1 ? std::stoi(arguments[1]) : DEFAULT_SECONDS;
    // Each visitor holds a socket of its own, so the limit is raised before any of them connects.
    server::raiseDescriptorLimit();
    platform::heap::growInHugePages();
    // Shared by all connections, so they are set before the first visitor exists.
    wirrel::Wirrel::encoder = platform::message_pack::encode;
    wirrel::Wirrel::decoder = platform::message_pack::decode;
    const support::TempDirectory directory;
    // Port 0 lets the system choose a free port, which is then asked of the server process.
    support::ServerProcess server(
        {"--db", directory.path("server.db"), "--port", "0", "--points-to-end", POINTS_TO_END});
    const int port = server.port();

    const platform::SystemClock clock;
    EventLoop loop(clock);
    Tally tally;
    std::vector<std::shared_ptr<Visitor>> visitors;
    for (int number = 0; number < playerCount; ++number) {
        const auto visitor = std::make_shared<Visitor>(port, "P" + std::to_string(100 + number), tally);
        visitors.push_back(visitor);
        // The callback holds a share in the visitor, and nothing here keeps the timer once it is
        // detached.
        loop.schedule(number * MS_BETWEEN_ARRIVALS, [visitor] { visitor->connect(); }).detach();
    }
    // For 10,000 players this is 20 seconds of arrivals and 3 of settling.
    runFor(loop, playerCount * MS_BETWEEN_ARRIVALS + MS_TO_SETTLE);

    // Drops the times measured during the arrivals. Games and errors keep their counts from the
    // start.
    tally.moveMs.clear();
    const double cpuBefore = processorMs(server.id());
    const Stopwatch measured;
    double peakMegabytes = 0;
    for (int second = 0; second < seconds; ++second) {
        runFor(loop, 1000);
        // Sampled once a second, so a shorter peak in between does not show.
        peakMegabytes = std::max(peakMegabytes, residentMegabytes(server.id()));
    }
    // The real time is used, as each run of the loop may last a little longer than asked.
    const double elapsedSeconds = measured.elapsedMs() / 1000;
    // Read before the server is stopped, because processorMs throws once the process is gone.
    const double cpuMs = processorMs(server.id()) - cpuBefore;
    // 65,000 ms of processor time in 130 seconds are 0.5 cores.
    const double cores = cpuMs / 1000 / elapsedSeconds;
    const double movesAnswered = static_cast<double>(tally.moveMs.size());
    // Beside the line that names its port, the server prints only what went wrong.
    tally.errors["line of the server's output"] =
        static_cast<int>(std::ranges::count(server.output(), '\n')) - 1;
    tally.errors["unclean exit"] = server.stop(SIGTERM) == 0 ? 0 : 1;

    // The loop does not run again after the server has stopped, so no visitor has handled the loss
    // of its connection yet.
    report("players", static_cast<double>(std::ranges::count_if(visitors, &Visitor::isPlaying)));
    report("moves_per_second", movesAnswered / elapsedSeconds);
    // Each of the four players at a table counts the same game.
    report("games_finished", tally.games / 4.0);
    report("move_ms_median", percentile(tally.moveMs, 0.5));
    report("move_ms_p99", percentile(tally.moveMs, 0.99));
    report("resident_mb", peakMegabytes);
    report("cores_used", cores);
    // The server's processor time over the moves that it answered, whatever else it did meanwhile.
    report("cpu_ms_per_move", movesAnswered > 0 ? cpuMs / movesAnswered : 0);
    reportErrors(tally);
}

const Benchmark SERVER("server", "hearts-server under load on loopback: [PLAYERS [SECONDS]]", measureServer);

} // namespace
} // namespace bench

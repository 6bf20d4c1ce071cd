/*
 * Measures the local hearts engine while it plays a game to its end. The listener notes each point
 * where the engine waits for the player; play then times idle pulses and resumed games there, and
 * only afterwards answers, so that the game moves on to the next point. The figures are the
 * highest medians over all these points.
 */
#include "Bench.h"
#include "card_games/client_core/engine/EngineEvent.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/managers/SinglePlayerManager.h"
#include "card_games/hearts_core/engine/HeartsLocal.h"
#include "rules_scripts/RulesScripts.h"
#include "support/TestApp.h"

#include <algorithm>
#include <utility>

namespace bench {
namespace {

using namespace qrn::card_games::client_core;
using namespace qrn::card_games::hearts_core;

constexpr double PULSE_MS = 333;
constexpr int PULSES_PER_PROMPT = 5;
constexpr int RESUMES_PER_PROMPT = 3;

// Plays a whole game. Wherever it waits for the player, it measures idle pulses and resuming from there.
class EngineRun {
public:
    EngineRun() {
        // The managers start before the scripts are registered and the name is set. That name is
        // the one by which engine_logEntry recognises the player's turns.
        _app.startManagers();
        rules_scripts::registerRulesScripts();
        SettingsManager::update(setting::NAME, "Player");
    }

    void play() {
        const auto engine = HeartsLocal::generate();
        const auto listening =
            engine->addEventListener(EngineEvent::LOG_ENTRY, this, &EngineRun::engine_logEntry);
        engine->startGame();
        while (_app.advanceUntil([&] { return _prompt.has_value(); })) {
            // Emptying the prompt makes the next advanceUntil wait for a new one instead of seeing
            // this one again.
            const LogEntry prompt = *std::exchange(_prompt, std::nullopt);
            // The computer players pass meanwhile.
            _app.advance(PULSES_PER_PROMPT * PULSE_MS);
            measurePulses();
            // The listener belongs to the engine being played, so the log entries of resumed
            // engines do not become prompts.
            measureResume(*engine);
            answer(*engine, prompt);
        }
    }

    // The medians at the worst moment of the game.
    double idlePulseMs = 0;
    double resumeMs = 0;

private:
    void engine_logEntry(const EngineEvent& event) {
        const LogEntry& entry = event.entry();
        const bool isMyMove = entry.player == "Player" &&
                              (entry.cmd == LogEntry::Cmd::TURN || entry.cmd == LogEntry::Cmd::MOON_TURN);
        // Passing cards is asked of the player too, though its entry is matched by command alone.
        // Dealt cards are kept for answering it.
        if (isMyMove || entry.cmd == LogEntry::Cmd::DIRECTION)
            _prompt = entry;
        else if (entry.cmd == LogEntry::Cmd::DEAL)
            _dealt.push_back(entry.card);
    }

    void answer(HeartsLocal& engine, const LogEntry& prompt) const {
        // The list of dealt cards grows through the whole game, so its last three come from the
        // latest deal. At least three cards must have been dealt before this prompt.
        if (prompt.cmd == LogEntry::Cmd::DIRECTION)
            engine.pass({_dealt.end() - 3, _dealt.end()});
        else if (prompt.cmd == LogEntry::Cmd::TURN)
            engine.choose(prompt.validCards.front());
        else
            engine.chooseMoon(MoonRule::OLD);
    }

    // Times each run by itself, so that one slow run does not shift the result: of 5 samples the
    // third smallest counts, of 3 the second.
    static double medianMs(int count, const std::function<void()>& action) {
        std::vector<double> samples;
        for (int i = 0; i < count; ++i) {
            const Stopwatch stopwatch;
            action();
            samples.push_back(stopwatch.elapsedMs());
        }
        return percentile(samples, 0.5);
    }

    void measurePulses() {
        // The app's clock moves on by a whole pulse, while the stopwatch sees only the real time
        // spent on it.
        idlePulseMs = std::max(idlePulseMs, medianMs(
                                                PULSES_PER_PROMPT, [&] { _app.advance(PULSE_MS); }));
    }

    void measureResume(HeartsLocal& engine) {
        // Saved once, outside the timing, so that the samples cover resuming alone.
        SinglePlayerManager::instance().saveGame(engine);
        resumeMs =
            std::max(resumeMs, medianMs(RESUMES_PER_PROMPT, [] { HeartsLocal::generate()->startGame(); }));
    }

    support::TestApp _app;
    // Set by the listener and taken by play; empty while the engine is not waiting for the player.
    std::optional<LogEntry> _prompt;
    std::vector<std::string> _dealt;
};

void measureEngine(const Arguments&) {
    EngineRun run;
    run.play();
    report("idle_pulse_ms", run.idlePulseMs);
    report("resume_ms", run.resumeMs);
}

const Benchmark ENGINE("engine", "an idle pulse of the local engine, and resuming a saved game",
                       measureEngine);

} // namespace
} // namespace bench

#pragma once

#include "server/games/FairRandom.h"
#include "server/games/GameOptions.h"
#include "server/games/Move.h"
#include "server/games/Seat.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace com::varden::plindle {
class Plindle;
}

namespace server {

// One interpreter of the client's own rules scripts, running a number of games (see games.lua). The lobby
// owns as many as it has needed at once.
//
// Games go by their uuid. A step throws an Error when the scripts fail; the other games are none the worse.
class Rules {
public:
    // Log entries as the scripts gave them, each one as MessagePack, all in one piece of memory.
    class Entries {
    public:
        // Where each entry lies in the bytes.
        struct Span {
            std::size_t begin = 0;
            std::size_t size = 0;
        };

        Entries() = default;
        Entries(std::string bytes, std::vector<Span> spans)
            : _bytes(std::move(bytes)), _spans(std::move(spans)) {}

        std::size_t size() const { return _spans.size(); }
        bool empty() const { return _spans.empty(); }
        std::string_view operator[](std::size_t position) const {
            return std::string_view(_bytes).substr(_spans[position].begin, _spans[position].size);
        }
        std::string_view back() const { return (*this)[size() - 1]; }

    private:
        std::string _bytes;
        std::vector<Span> _spans;
    };

    struct Outcome {
        // What the step logged, for all viewers.
        Entries entries;
        // Left alone, the game does nothing before that.
        int ticksToNextEvent = 1;
    };

    // Enough that the scripts' own tables, which every move reads, stay in the processor's cache between the
    // moves of different games, and few enough that a collection, which sweeps one interpreter's heap in
    // bursts, holds up only the moves of a part of the tables.
    static constexpr int MAX_GAMES = 512;

    Rules();
    ~Rules();

    bool hasRoom() const { return _gameCount < MAX_GAMES; }

    double tickMs() const { return _tickMs; }

    Outcome open(const std::string& game, const std::vector<Seat>& seats, const GameOptions& options);
    // Each of these first lets the ticks pass that the game is owed. An illegal move changes nothing.
    Outcome wait(const std::string& game, int ticks);
    Outcome move(const std::string& game, int ticks, const std::string& player, const Move& move);
    Outcome disconnect(const std::string& game, int ticks, const std::string& player);
    Outcome reconnect(const std::string& game, int ticks, const std::string& player);
    // Once for each `open`, also one that failed.
    void close(const std::string& game);

    // The entries that rebuild the position for one player. They reach back a trick or a deal at most.
    Entries replay(const std::string& game, const std::string& player);

private:
    Outcome call(const char* operation, const platform::Value::List& arguments);

    FairRandom _random;
    std::unique_ptr<com::varden::plindle::Plindle> _lua;
    double _tickMs = 0;
    int _gameCount = 0;
};

} // namespace server

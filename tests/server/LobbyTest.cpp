#include "server/games/Lobby.h"

#include "com/varden/plindle/Plindle.h"
#include "platform/codecs/MessagePack.h"
#include "rules_scripts/RulesScripts.h"
#include "server/games/Player.h"
#include "server/net/Connection.h"
#include "server/net/PeerSocket.h"
#include "server/net/StrangerFrames.h"
#include "server/store/Database.h"
#include "server/store/ScoreStore.h"
#include "support/Autopilot.h"
#include "support/TempDirectory.h"
#include "support/TestLoop.h"
#include "support/TraceLog.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace server {
namespace {

using platform::Value;

// The lobby with nothing around it. What the test calls runs outside the loop, where no handler keeps a
// disposed object alive.
struct LobbyTest : testing::Test {
    // The lobby speaks to one end of a socket pair, and the test reads the other.
    struct Person {
        explicit Person(StrangerFrames& strangers)
            : connection(socketOf(peer), strangers, {.called = {}, .closed = [] {}}) {}
        ~Person() { close(peer); }

        static std::unique_ptr<PeerSocket> socketOf(int& peer) {
            int ends[2];
            EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
            peer = ends[1];
            return std::make_unique<PeerSocket>(ends[0]);
        }

        // The entries that have been sent so far.
        const Value::List& entries() {
            char buffer[4096];
            for (ssize_t size; (size = recv(peer, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
                frames.append({buffer, static_cast<std::size_t>(size)});
            while (const auto payload = frames.next()) {
                const Value envelope = platform::message_pack::decode(*payload);
                for (const Value& entry : envelope["message"]["params"]["log_entries"].listOrEmpty())
                    pilot.see(_entries.emplace_back(entry));
            }
            return _entries;
        }

        int peer = -1;
        Connection connection;
        Player player{connection};
        support::Autopilot pilot{"Ann"};
        wirrel::FrameReader frames{Connection::MAX_FRAME_SIZE};

    private:
        Value::List _entries;
    };

    ~LobbyTest() override { rules_scripts::registerRulesScripts(); }

    // The stand-in of an absent or slow person fails once the cards have been passed.
    static void breakStandIns() {
        const Rules registersTheScripts;
        std::ifstream file(std::string(SOURCE_DIR) + "/scripts/ai_smart.lua");
        std::ostringstream script;
        script << file.rdbuf() << "\nfunction AiSmart:passedCards() error('A broken stand-in') end\n";
        com::varden::plindle::Plindle::addFile("ai_smart.lua", script.str());
    }

    support::TestLoop loop;
    support::TraceLog trace;
    support::TempDirectory directory;
    Database database{directory.path("server.db"), 0};
    ScoreStore scores{database};
    StrangerFrames strangers;
    Person ann{strangers};
    std::optional<Lobby> lobby;
};

// The error comes in the call that ends the game, and the lobby holds the last reference to the table.
TEST_F(LobbyTest, AGameThatEndsInsideAMoveLetsItsPlayerGo) {
    breakStandIns();
    lobby.emplace(GameOptions{.queueWait = 0}, scores);
    lobby->join({1, "Ann", "default"}, ann.player);
    ASSERT_TRUE(lobby->isSeated(1));
    // The three computers have passed, and the table waits for her alone.
    ASSERT_TRUE(loop.advanceUntil([&] {
        const auto cmd = [](const Value& entry) { return entry["cmd"]; };
        return std::ranges::count(ann.entries(), Value("passedstub"), cmd) == 9;
    }));

    lobby->tableOf(1)->move(ann.player, *ann.pilot.takeMove());
    EXPECT_TRUE(trace.contains("A broken stand-in"));
    EXPECT_FALSE(lobby->isSeated(1));
}

} // namespace
} // namespace server

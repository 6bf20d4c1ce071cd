#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace server {

class Connection;

// What the connections that have not identified hold, in all, of frames that are still arriving. Anybody may
// open a connection, and each may hold a frame of the largest size, so a crowd of them could take the whole
// memory. Past the limit the newest holders are closed: a player identifies as soon as he connects, and
// a report of errors is sent and gone, so those that came first are the likelier to be honest. The server
// owns one for all its connections.
class StrangerFrames {
public:
    // Room for 32 frames of the largest size at once, each a full queue of error reports.
    static constexpr std::size_t MAX_HELD = 32 << 20;

    // Numbers the connections in the order in which they came.
    std::uint64_t arrive() { return ++_arrivals; }

    // The connection that came as `arrival` now holds that many bytes; 0 lets it go. Beyond the limit the
    // newest holders are dropped, and that may be the caller.
    void hold(std::uint64_t arrival, Connection& connection, std::size_t bytes);

    std::size_t held() const { return _held; }

private:
    struct Holding {
        Connection* connection;
        std::size_t bytes;
    };

    std::uint64_t _arrivals = 0;
    std::size_t _held = 0;
    std::map<std::uint64_t, Holding> _holdings;
};

} // namespace server

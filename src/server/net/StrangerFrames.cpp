/*
 * Keeps one holding per connection and the sum of them all, replaces a holding on each report, and
 * drops connections while the sum is over the limit.
 */
#include "server/net/StrangerFrames.h"

#include "server/net/Connection.h"

namespace server {

void StrangerFrames::hold(std::uint64_t arrival, Connection& connection, std::size_t bytes) {
    if (const auto found = _holdings.find(arrival); found != _holdings.end()) {
        _held -= found->second.bytes;
        _holdings.erase(found);
    }
    if (bytes > 0) {
        _holdings.emplace(arrival, Holding{&connection, bytes});
        _held += bytes;
    }
    // Dropping lets go of the holding again, which is gone by then.
    while (_held > MAX_HELD) {
        // The map is sorted by arrival number, so its last entry is the newest.
        const auto newest = std::prev(_holdings.end());
        Connection& dropped = *newest->second.connection;
        _held -= newest->second.bytes;
        _holdings.erase(newest);
        dropped.drop("it holds too much before it has identified");
    }
}

} // namespace server

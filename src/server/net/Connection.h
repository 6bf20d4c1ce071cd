#pragma once

#include "platform/runtime/Subscription.h"
#include "platform/runtime/Timer.h"
#include "wirrel/Envelope.h"
#include "wirrel/Framing.h"

#include <cstdint>
#include <memory>

namespace server {

class PeerSocket;
class StrangerFrames;

// The remote calls of one client: frames and envelopes both ways, and the ping. It closes itself on a peer
// that sends anything else, stops answering or does not read. A Client owns it.
class Connection {
public:
    // The largest honest frame is a full queue of error reports.
    static constexpr std::size_t MAX_FRAME_SIZE = 1 << 20;
    // That frame holds about 200 values. One of nothing but tiny values would hold a million, and every table
    // would wait while it is decoded.
    static constexpr std::size_t MAX_VALUES_PER_FRAME = 4096;
    // On top of what the system buffers, this is more than a whole game.
    static constexpr std::size_t MAX_BACKLOG = 256 * 1024;
    static constexpr double PING_INTERVAL_MS = 10'000;
    // A ping may go unanswered for this many intervals, which carries a phone through a short tunnel.
    static constexpr int PING_PATIENCE = 2;

    struct Handlers {
        // A request or a message. An error thrown from here closes the connection.
        std::function<void(const wirrel::Envelope&)> called;
        // Comes once, in a turn of its own, so that neither sending nor closing ever calls back.
        std::function<void()> closed;
    };

    // Until `identified`, what it holds of a frame counts towards the strangers' limit.
    Connection(std::unique_ptr<PeerSocket> socket, StrangerFrames& strangers, Handlers handlers);
    ~Connection();

    // The peer has said who he is.
    void identified();

    // These do nothing once the connection is closed.
    void respond(const std::string& messageId, platform::Value result);
    void sendMessage(std::string command, platform::Value params);
    // The same, with params that are encoded already.
    void sendEncodedMessage(std::string_view command, std::string_view params);
    void close();
    // Closes, and traces what the peer did wrong.
    void drop(std::string_view reason);

private:
    void socket_received(std::string_view bytes);
    void receive(std::string_view payload);
    void ping();
    // False once it is closed, also when the peer has fallen so far behind that it is closed now.
    bool isSending();
    void send(wirrel::Envelope envelope);
    void leaveStrangers();

    std::unique_ptr<PeerSocket> _socket;
    Handlers _handlers;
    wirrel::FrameReader _frames{MAX_FRAME_SIZE};
    StrangerFrames& _strangers;
    const std::uint64_t _arrival;
    bool _isStranger = true;
    platform::Timer _pingTimer;
    // The id of the ping that waits for its answer, if any.
    std::string _pingId;
    int _intervalsWaited = 0;
    platform::Subscription _closing;
};

} // namespace server

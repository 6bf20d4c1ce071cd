#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Value.h"
#include "wirrel/Framing.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class TcpSocket;
}

namespace wirrel {

// A TCP client that sends and receives whole objects, one to a frame, and reports through WirrelEvent.
// An RpcWirrel owns one for each of its connections.
class Wirrel : public platform::EventDispatcher {
public:
    using Encoder = std::function<std::string(const platform::Value&)>;
    using Decoder = std::function<platform::Value(std::string_view)>;

    static constexpr int DEFAULT_CONNECT_TIMEOUT = 20;
    // Far beyond any real answer but the news, whose articles are as long as their writer made them. Text
    // costs about its own size to hold, so this bounds the memory that a frame of bytes can make us spend.
    static constexpr std::size_t MAX_PAYLOAD_SIZE = 16 << 20;
    // A value may take one byte to send and a hundred to hold, so the bytes say little about the memory. The
    // largest answers hold about 2,000 values (the scores of the last 50 games) and 1,600 (a hand replayed
    // up to its exchange); this is eight times that, and takes a few megabytes. A frame that holds more
    // is refused like an undecodable one.
    static constexpr std::size_t MAX_VALUES_PER_FRAME = 16384;

    // The codec of every Wirrel, which start-up installs. Both throw an Error for what they refuse, and the
    // decoder refuses more than MAX_VALUES_PER_FRAME.
    static inline Encoder encoder;
    static inline Decoder decoder;

    Wirrel(std::string host, int port);
    ~Wirrel() override;

    // The connect time-out, in seconds.
    int timeout() const { return _timeout; }
    void setTimeout(int seconds) { _timeout = seconds; }

    void connect();
    // Safe in every state, and dispatches nothing.
    void disconnect();
    bool connected() const;

    void sendObject(const platform::Value& object);

protected:
    void onDispose() override;

private:
    void socket_closed();
    void socket_failed(const std::string& reason);
    void socket_received(std::string_view bytes);
    std::optional<platform::Value> nextObject();

    std::string _host;
    int _port;
    int _timeout = DEFAULT_CONNECT_TIMEOUT;
    std::unique_ptr<platform::TcpSocket> _socket;
    FrameReader _frames{MAX_PAYLOAD_SIZE};
};

} // namespace wirrel

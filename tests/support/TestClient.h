#pragma once

#include "platform/net/TcpSocket.h"
#include "support/Autopilot.h"
#include "wirrel/Envelope.h"
#include "wirrel/Framing.h"

#include <map>

namespace support {

class TestLoop;

// A bare client of the game server, with no application behind it: the other people at a table, or somebody
// who misbehaves. It is connected once it is constructed, and keeps all that it is sent.
class TestClient {
public:
    using Value = platform::Value;

    TestClient(TestLoop& loop, int port);

    // Waits for the result without letting time pass. Throws when the connection closes first.
    Value request(const std::string& command, Value params = {});
    void sendMessage(const std::string& command, Value params);
    void send(const wirrel::Envelope& envelope);
    void sendBytes(std::string_view bytes);
    void close() { _socket.reset(); }

    // An empty token makes a new account.
    Value identify(const std::string& name, const std::string& token = "");
    // Identifies with no token unless that is done, and asks for a game.
    void join(const std::string& name = "");
    // Makes the move that the game waits for, if it waits for this player.
    void play();

    bool isOpen() const { return _socket != nullptr; }
    const std::string& name() const { return _name; }
    const std::string& token() const { return _token; }
    const Autopilot& seat() const { return _seat; }

    // The params of the server's messages or requests with that command.
    Value::List received(const std::string& command) const;
    const Value::List& entries() const { return _entries; }
    Value::List entries(const std::string& cmd) const;
    bool isGameOver() const;

    bool answersPings = true;
    // Whether it moves as soon as it may.
    bool playsAlong = true;

private:
    void socket_received(std::string_view bytes);
    void receive(const wirrel::Envelope& envelope);

    TestLoop& _loop;
    std::unique_ptr<platform::TcpSocket> _socket;
    wirrel::FrameReader _frames;
    std::map<std::string, Value> _results;
    std::map<std::string, Value::List> _received;
    std::string _name;
    std::string _token;
    Autopilot _seat{""};
    Value::List _entries;
};

} // namespace support

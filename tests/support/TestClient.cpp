/*
 * Speaks the game server's protocol from a test: values are encoded as MessagePack, framed and
 * sent over a loopback socket. Incoming bytes go the opposite way and are sorted into results by
 * message id, game log entries, and other messages by command. The log entries also feed the
 * autopilot, which supplies the moves. Requests wait by turning the shared loop, so incoming
 * messages are handled, and moves may be made, before a request returns.
 */
#include "support/TestClient.h"

#include "platform/codecs/MessagePack.h"
#include "platform/runtime/Error.h"
#include "support/TestLoop.h"

#include <algorithm>

namespace support {

using platform::TcpSocket;
using platform::Value;
using wirrel::Envelope;

namespace {

constexpr double CONNECT_TIMEOUT_MS = 10'000;
// 16 MiB, or 16,777,216 bytes.
constexpr std::size_t MAX_FRAME_SIZE = 16 << 20;

} // namespace

TestClient::TestClient(TestLoop& loop, int port) : _loop(loop), _frames(MAX_FRAME_SIZE) {
    _socket = std::make_unique<TcpSocket>(
        "127.0.0.1", port, CONNECT_TIMEOUT_MS,
        TcpSocket::Handlers{.connected = [] {},
                            .received = [this](std::string_view bytes) { socket_received(bytes); },
                            .closed = [this] { close(); },
                            .failed = [this](const std::string&) { close(); }});
    // A failed connection resets `_socket`, which ends the wait too. The constructor then returns
    // normally, and `isOpen` is false.
    _loop.waitFor([this] { return !_socket || _socket->isConnected(); });
}

Value TestClient::request(const std::string& command, Value params) {
    const std::string id = wirrel::newMessageId();
    send(Envelope::request(id, command, std::move(params)));
    // Ends on the answer, on a closed connection or at the real-time limit of `waitFor`. The
    // lookup below decides, so an answer that came just before the close still counts. Taking it
    // out of the map leaves there only answers that nobody has collected.
    _loop.waitFor([&] { return !isOpen() || _results.contains(id); });
    if (!_results.contains(id))
        throw platform::Error("No answer to " + command);
    return _results.extract(id).mapped();
}

void TestClient::sendMessage(const std::string& command, Value params) {
    send(Envelope::message(wirrel::newMessageId(), command, std::move(params)));
}

void TestClient::sendBytes(std::string_view bytes) {
    // On a closed connection the bytes are dropped without an error; a `request` then throws for
    // want of an answer.
    if (isOpen())
        _socket->send(bytes);
}

void TestClient::send(const Envelope& envelope) {
    sendBytes(wirrel::frame(platform::message_pack::encode(envelope.toValue())));
}

Value TestClient::identify(const std::string& name, const std::string& token) {
    const Value identity = request(
        "identification", Value::Map{{"player_id", name}, {"token", token.empty() ? Value() : token}});
    // The name and token are taken from the server's reply, not from the arguments, and the
    // autopilot starts afresh for that name.
    _name = identity["player_id"].asText();
    _token = identity["token"].asText();
    _seat = Autopilot(_name);
    return identity;
}

void TestClient::join(const std::string& name) {
    // With a token already held, the `name` argument is ignored.
    if (_token.empty())
        identify(name);
    request("join", Value::Map{{"engine", "hearts"}});
    _loop.settle();
}

void TestClient::play() {
    if (const auto move = _seat.takeMove())
        sendMessage("engine_command", *move);
}

Value::List TestClient::received(const std::string& command) const {
    return _received.contains(command) ? _received.at(command) : Value::List();
}

Value::List TestClient::entries(const std::string& cmd) const {
    Value::List matching;
    std::ranges::copy_if(_entries, std::back_inserter(matching),
                         [&](const Value& entry) { return entry["cmd"].asText() == cmd; });
    return matching;
}

bool TestClient::isGameOver() const {
    return !_entries.empty() && _entries.back()["cmd"].asText() == "gameover";
}

void TestClient::socket_received(std::string_view bytes) {
    // TCP delivers in arbitrary pieces, so one call may complete no frame at all or several.
    _frames.append(bytes);
    while (const auto payload = _frames.next()) {
        const Value value = platform::message_pack::decode(*payload);
        // The server encodes a message in parts, and each frame must still be the one encoding of its value.
        if (platform::message_pack::encode(value) != *payload)
            throw platform::Error("The server sent a frame in an encoding of its own.");
        receive(Envelope::fromValue(value).value());
    }
    // Moves only once the whole batch is sorted in, so that the autopilot decides with every entry
    // that came along.
    if (playsAlong)
        play();
}

void TestClient::receive(const Envelope& envelope) {
    if (envelope.kind == Envelope::Kind::RESPONSE) {
        _results[envelope.messageId] = envelope.body;
    } else if (envelope.command == "log_entries") {
        for (const Value& entry : envelope.body["log_entries"].asList())
            _seat.see(_entries.emplace_back(entry));
    } else {
        _received[envelope.command].push_back(envelope.body);
        // With `answersPings` off, a ping is still recorded but gets no reply. A reply carries the
        // ping's own message id.
        if (envelope.command == wirrel::PING_COMMAND && answersPings)
            send(Envelope::response(envelope.messageId, wirrel::PING_RESULT));
    }
}

} // namespace support

/*
 * Runs one client's message protocol over a socket. Arriving bytes are gathered into frames,
 * decoded to envelopes and passed to the called handler, except for responses, which are only
 * matched against the pending ping. Both ways of sending first go through isSending, which drops a
 * peer that has too much unread. Dropping, the peer's ending and an explicit close all meet in
 * close, which resets the socket; a null socket is from then on the sign that the connection is
 * closed.
 */
#include "server/net/Connection.h"

#include "platform/codecs/MessagePack.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"
#include "server/Now.h"
#include "server/net/PeerSocket.h"
#include "server/net/StrangerFrames.h"

#include <utility>

namespace server {

using platform::Value;
using wirrel::Envelope;

Connection::Connection(std::unique_ptr<PeerSocket> socket, StrangerFrames& strangers, Handlers handlers)
    : _socket(std::move(socket)),
      _handlers(std::move(handlers)),
      _strangers(strangers),
      _arrival(strangers.arrive()) {
    _socket->start({.received = [this](std::string_view bytes) { socket_received(bytes); },
                    .ended = [this] { close(); }});
    _pingTimer.start(PING_INTERVAL_MS, platform::Timer::ENDLESS, [this] { ping(); });
    ping();
}

// The strangers outlive every connection that is still open.
Connection::~Connection() {
    leaveStrangers();
}

void Connection::identified() {
    leaveStrangers();
}

void Connection::respond(const std::string& messageId, Value result) {
    send(Envelope::response(messageId, std::move(result)));
}

void Connection::sendMessage(std::string command, Value params) {
    send(Envelope::message(wirrel::newMessageId(), std::move(command), std::move(params)));
}

// As Envelope::toValue lays a message out.
void Connection::sendEncodedMessage(std::string_view command, std::string_view params) {
    if (!isSending())
        return;
    // The header's room has to come first, since the payload is written behind it and closeFrame
    // works on the finished bytes.
    std::string bytes(wirrel::FRAME_HEADER_SIZE, '\0');
    platform::message_pack::Writer out(bytes);
    out.startMap(2);
    out.writeText("type");
    out.writeText("rpcMessage");
    out.writeText("message");
    out.startMap(3);
    out.writeText("command");
    out.writeText(command);
    out.writeText("params");
    out.append(params);
    out.writeText("messageId");
    out.writeText(wirrel::newMessageId());
    wirrel::closeFrame(bytes);
    _socket->send(bytes);
}

void Connection::close() {
    // Makes a second close harmless, so the closed handler is scheduled only once.
    if (!_socket)
        return;
    _socket.reset();
    _frames.clear();
    leaveStrangers();
    _pingTimer.stop();
    _closing = platform::EventLoop::current().schedule(0, _handlers.closed);
}

void Connection::drop(std::string_view reason) {
    if (_socket)
        platform::trace("[server] Dropped a connection: {}", reason);
    close();
}

void Connection::socket_received(std::string_view bytes) {
    try {
        _frames.append(bytes);
        // A handler may close the connection while more frames are waiting, so the socket is
        // tested before each one.
        while (const auto payload = _socket ? _frames.next() : std::nullopt)
            receive(*payload);
    } catch (const std::exception& error) {
        drop(error.what());
    }
    // Reports what is still held after each read. The figure replaces the former one instead of
    // adding to it, and the call may drop this very connection.
    if (_socket && _isStranger)
        _strangers.hold(_arrival, *this, _frames.held());
}

void Connection::receive(std::string_view payload) {
    const auto envelope =
        Envelope::fromValue(platform::message_pack::decodeAtMost(MAX_VALUES_PER_FRAME, payload));
    if (!envelope)
        drop("it sent a frame without an envelope");
    else if (envelope->kind != Envelope::Kind::RESPONSE)
        _handlers.called(*envelope);
    else if (envelope->messageId == _pingId)
        _pingId.clear();
}

void Connection::ping() {
    // An empty id means that the last ping was answered, so a new one goes out. With a patience of
    // 2, a ping sent at 0 s and still unanswered at 10 s counts 1; at 20 s it counts 2 and the
    // connection is dropped.
    if (_pingId.empty()) {
        _pingId = wirrel::newMessageId();
        _intervalsWaited = 0;
        send(Envelope::request(_pingId, wirrel::PING_COMMAND, Value::Map{{"time", now()}}));
    } else if (++_intervalsWaited >= PING_PATIENCE) {
        drop("it does not answer the ping");
    }
}

void Connection::leaveStrangers() {
    // The exchange lets this act once, whichever of identifying, closing and destruction comes
    // first.
    if (std::exchange(_isStranger, false))
        _strangers.hold(_arrival, *this, 0);
}

bool Connection::isSending() {
    if (_socket && _socket->backlog() > MAX_BACKLOG)
        drop("it does not read");
    return _socket != nullptr;
}

void Connection::send(Envelope envelope) {
    if (!isSending())
        return;
    std::string bytes(wirrel::FRAME_HEADER_SIZE, '\0');
    platform::message_pack::Writer(bytes).write(std::move(envelope).toValue());
    wirrel::closeFrame(bytes);
    _socket->send(bytes);
}

} // namespace server

/*
 * Turns a TCP byte stream into objects and back. Received bytes gather in _frames, nextObject()
 * takes out and decodes one frame at a time, and the result goes out as an event; sendObject()
 * goes the opposite way through encoder and frame(). The codec must be installed before connect().
 * The end of a connection, wanted or not, passes through disconnect(), which drops socket and
 * buffer together.
 */
#include "wirrel/Wirrel.h"

#include "platform/net/TcpSocket.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"
#include "wirrel/events/WirrelEvent.h"

namespace wirrel {

using platform::Error;
using platform::TcpSocket;
using platform::Value;

Wirrel::Wirrel(std::string host, int port) : _host(std::move(host)), _port(port) {}

// Defined here because the header just declares TcpSocket, and the unique_ptr needs the whole type
// to delete it.
Wirrel::~Wirrel() = default;

void Wirrel::connect() {
    if (connected())
        throw Error("Can not connect an already connected socket.");
    if (!encoder || !decoder)
        throw Error("Can not connect before a codec is installed.");
    // Drops an attempt still under way and any bytes left over, so the new stream starts at a
    // frame boundary.
    disconnect();
    _socket = std::make_unique<TcpSocket>(
        _host, _port, _timeout * 1000.0,
        TcpSocket::Handlers{
            .connected = weakly([this] { dispatchEvent(WirrelEvent(WirrelEvent::CONNECTED)); }),
            .received = weakly([this](std::string_view bytes) { socket_received(bytes); }),
            .closed = weakly([this] { socket_closed(); }),
            .failed = weakly([this](const std::string& reason) { socket_failed(reason); }),
        });
}

void Wirrel::disconnect() {
    _socket.reset();
    _frames.clear();
}

bool Wirrel::connected() const {
    return _socket && _socket->isConnected();
}

void Wirrel::sendObject(const Value& object) {
    if (!connected())
        throw Error("Can not send over a non-connected socket.");
    _socket->send(frame(encoder(object)));
}

void Wirrel::onDispose() {
    disconnect();
    EventDispatcher::onDispose();
}

void Wirrel::socket_closed() {
    // Done before the event, so a listener can call connect() at once and keep its new socket.
    disconnect();
    dispatchEvent(WirrelEvent(WirrelEvent::DISCONNECTED));
}

void Wirrel::socket_failed(const std::string& reason) {
    platform::trace("[socket] {}:{} failed: {}", _host, _port, reason);
    disconnect();
    dispatchEvent(WirrelEvent(WirrelEvent::IO_ERROR));
}

// A listener that disconnects empties the buffer, which ends the loop.
void Wirrel::socket_received(std::string_view bytes) {
    _frames.append(bytes);
    while (std::optional<Value> object = nextObject())
        dispatchEvent(WirrelEvent(WirrelEvent::RECEIVED_OBJECT, std::move(*object)));
}

// Nothing while no frame is complete, and after an undecodable one, which fails the connection.
std::optional<Value> Wirrel::nextObject() {
    try {
        if (const std::optional<std::string> payload = _frames.next())
            return decoder(*payload);
    } catch (const Error& error) {
        // Clears the buffer and reports IO_ERROR; the empty result below then ends the loop in
        // socket_received().
        socket_failed(error.message());
    }
    return std::nullopt;
}

} // namespace wirrel

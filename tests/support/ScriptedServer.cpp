/*
 * Plays the server's side of the Wirrel protocol with replies from a table. Bytes from a peer pass
 * through that peer's frame reader, and each complete payload is recorded as an envelope. A
 * request whose command has an answer gets it at once; for others, respond() later finds the
 * latest call by its command and replies under its message id.
 */
#include "support/ScriptedServer.h"

#include "platform/codecs/MessagePack.h"
#include "platform/runtime/Error.h"
#include "wirrel/Wirrel.h"

#include <algorithm>
#include <utility>

namespace support {
namespace {

using platform::Value;
using wirrel::Envelope;

void send(LoopbackServer::Peer& peer, const Value& object) {
    peer.send(wirrel::frame(platform::message_pack::encode(object)));
}

} // namespace

ScriptedServer::ScriptedServer() : _server([this](LoopbackServer::Peer& peer) { receive(peer); }) {}

void ScriptedServer::answer(const std::string& command, Value result) {
    _answers[command] = std::move(result);
}

void ScriptedServer::sendObject(const Value& object) const {
    // A client must have connected by now, since the object goes to the last connection.
    send(latestPeer(), object);
}

void ScriptedServer::sendMessage(const std::string& command, Value params) const {
    sendObject(Envelope::message("message", command, std::move(params)).toValue());
}

void ScriptedServer::sendPing(Value time) const {
    sendObject(
        Envelope::request("ping", wirrel::PING_COMMAND, Value::Map{{"time", std::move(time)}}).toValue());
}

void ScriptedServer::respond(const std::string& command, Value result) const {
    sendObject(Envelope::response(call(command).messageId, std::move(result)).toValue());
}

std::vector<std::string> ScriptedServer::commands() const {
    std::vector<std::string> commands;
    for (const Envelope& envelope : _received)
        if (envelope.kind != Envelope::Kind::RESPONSE)
            commands.push_back(envelope.command);
    return commands;
}

const Envelope& ScriptedServer::call(const std::string& command) const {
    // Searches from the back, so that the latest of several calls is found. The returned reference
    // lasts only until more envelopes arrive, because _received may then move its elements.
    const auto found = std::ranges::find(_received.rbegin(), _received.rend(), command, &Envelope::command);
    if (found == _received.rend())
        throw platform::Error("The server has had no call of " + command + ".");
    return *found;
}

void ScriptedServer::receive(LoopbackServer::Peer& peer) {
    // Each peer has its own reader, made at its first bytes, because a frame can arrive in pieces
    // and two connections must not mix.
    wirrel::FrameReader& reader = _readers.try_emplace(&peer, wirrel::Wirrel::MAX_PAYLOAD_SIZE).first->second;
    // Takes the bytes out of the peer, so that the next call does not append them again.
    reader.append(std::exchange(peer.received, {}));
    while (const auto payload = reader.next()) {
        const Envelope& envelope =
            _received.emplace_back(Envelope::fromValue(platform::message_pack::decode(*payload)).value());
        if (envelope.kind == Envelope::Kind::REQUEST && _answers.contains(envelope.command))
            send(peer, Envelope::response(envelope.messageId, _answers[envelope.command]).toValue());
    }
}

} // namespace support

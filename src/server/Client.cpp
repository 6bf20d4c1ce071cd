/*
 * Takes the calls that arrive on one connection and sends each one of four ways: a message to the
 * caller's table, a join to the lobby, a link command to the link checker, and other requests
 * through answer(), whose value becomes the response. Identification has to come first, since the
 * lobby, the tables and the scores go by the account that it settles. A call that needs the
 * account and comes too early costs the client his connection. Disposal takes an identified player
 * out of the lobby again.
 */
#include "server/Client.h"

#include "server/Backend.h"
#include "server/net/PeerSocket.h"

#include <set>

namespace server {

using platform::Value;
using wirrel::Envelope;

namespace {

// A command whose handling reads account() or identity() has to be listed here, because identity()
// calls value() on an optional, which throws while that is empty. The commands for news, error
// reports and identification itself stay open to strangers.
bool needsIdentity(const std::string& command) {
    static const std::set<std::string> commands = {
        "avatars",        "change",          "check", "clear_scores",
        "engine_command", "expression",      "join",  "latest_article_id",
        "leaderboard_me", "leaderboard_top", "scores"};
    return commands.contains(command) || LinkChecker::isLinkCommand(command);
}

} // namespace

Client::Client(std::unique_ptr<PeerSocket> socket, Backend& backend, std::function<void(Client&)> closed)
    : _backend(backend),
      _connection(std::move(socket), backend.strangerFrames,
                  {.called = [this](const Envelope& call) { connection_called(call); },
                   .closed = weakly([this, closed = std::move(closed)] { closed(*this); })}) {
    // Only identify() stops this timer, so a client that merely asks for news is dropped as well
    // when the 20 seconds are over.
    _identificationTimer.start(
        IDENTIFICATION_TIMEOUT_MS, 1, [this] { _connection.drop("it never identified"); });
}

void Client::onDispose() {
    // Without an identity the client was never let into the lobby, and account() would throw.
    if (_identity)
        _backend.lobby.leave(account(), _player);
    Disposable::onDispose();
}

void Client::connection_called(const Envelope& call) {
    // This comes before the kind is looked at, so it covers messages as well as requests. The
    // later branches may then use account() freely.
    if (!_identity && needsIdentity(call.command))
        _connection.drop("it made a call that needs an identity");
    else if (call.kind == Envelope::Kind::MESSAGE)
        takeMessage(call.command, call.body);
    else if (call.command == "join")
        join(call);
    else if (LinkChecker::isLinkCommand(call.command))
        link(call);
    else
        _connection.respond(call.messageId, answer(call.command, call.body));
}

Value Client::answer(const std::string& command, const Value& params) {
    Services& services = _backend.services;
    if (command == "identification")
        return identify(params);
    if (command == "news")
        return services.news();
    if (command == "exceptions")
        return services.storeErrorReports(params);
    if (command == "check")
        return _backend.lobby.isSeated(account());
    if (command == "change")
        return services.change(account(), params);
    if (command == "scores")
        return services.scores(account());
    if (command == "clear_scores")
        return services.clearScores(account());
    if (command == "leaderboard_top")
        return services.leaderboardTop(account());
    if (command == "leaderboard_me")
        return services.leaderboardAround(account());
    if (command == "avatars")
        return services.avatars(params);
    if (command == "latest_article_id")
        return services.latestArticleId();
    // An unknown command still gets a response, a null one, so the request does not stay open at
    // the client.
    return nullptr;
}

void Client::takeMessage(const std::string& command, const Value& params) {
    if (command == "engine_command") {
        // A move from someone without a table, say because his game has just ended, is dropped
        // silently: a message has no response that could carry an error.
        if (Table* table = _backend.lobby.tableOf(account()))
            table->move(_player, params);
    } else if (command == "expression") {
        if (Table* table = _backend.lobby.tableOf(account()))
            table->express(_player, params["expression_name"].textOr(""));
    }
}

Value Client::identify(const Value& params) {
    // A repeated identification ignores the new token and name and describes the identity already
    // held, so that the lobby knows this connection by one account throughout.
    if (!_identity)
        _identity = _backend.accounts.identify(params["token"].textOr(""), params["player_id"].textOr(""));
    _identificationTimer.stop();
    _connection.identified();
    return _backend.services.describe(*_identity);
}

void Client::join(const Envelope& request) {
    // Looked up at each join, since a change request may have altered the name or avatar after the
    // identification.
    const Account player = _backend.accounts.byId(account());
    // Sent before the lobby acts, so that the response precedes whatever the join makes the line
    // or a table send to this player.
    _connection.respond(request.messageId, true);
    _backend.lobby.join(player, _player);
}

// One check at a time, so that one client cannot keep the providers busy for all.
void Client::link(const Envelope& request) {
    // The request that comes too early is answered at once, with success false and the present
    // identity, while the running check goes on.
    if (_isLinking)
        return answerLink(request.messageId, std::nullopt);
    _isLinking = true;
    // The id is copied into the callback because the request is only a reference, and the result
    // may come after it has gone.
    _backend.links.check(
        request.command, request.body,
        weakly([this, messageId = request.messageId](const std::optional<OutsideAccount>& proven) {
            _isLinking = false;
            answerLink(messageId, proven);
        }));
}

// The identity that accounts.link() returns is only described to the client. _identity stays as it
// was, so later calls on this connection still count for the account settled at identification.
void Client::answerLink(const std::string& messageId, const std::optional<OutsideAccount>& proven) {
    Value::Map result =
        _backend.services.describe(proven ? _backend.accounts.link(identity(), *proven) : identity());
    result.set("success", proven.has_value());
    _connection.respond(messageId, std::move(result));
}

} // namespace server

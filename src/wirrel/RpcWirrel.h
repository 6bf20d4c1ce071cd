#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Timer.h"
#include "wirrel/RpcRequest.h"

#include <map>
#include <memory>
#include <string>

namespace wirrel {

class RpcReceivedMessage;
class RpcReceivedRequest;
class Wirrel;
class WirrelEvent;

struct RpcWirrelOptions {
    // In seconds; 0 leaves the default of Wirrel.
    int connectTimeout = 0;
};

// Remote procedure calls over one connection at a time, reported through RpcWirrelEvent. It keeps the
// requests that wait for an answer, fails them when they time out or the connection ends, and answers the
// server's ping. Its user holds it by shared_ptr, and may dispose it from any listener or callback.
//
// When a connection ends, the event comes first, then the failures of the requests, then the hook.
class RpcWirrel : public platform::EventDispatcher {
public:
    enum class State { INITIALIZED, CONNECTING, CONNECTED, DISCONNECTED, FAILED };

    RpcWirrel(std::string host, int port, RpcWirrelOptions options = {});
    ~RpcWirrel() override;

    State state() const { return _state; }
    bool isInitialized() const { return _state == State::INITIALIZED; }
    bool isConnecting() const { return _state == State::CONNECTING; }
    bool isConnected() const { return _state == State::CONNECTED; }
    bool isDisconnected() const { return _state == State::DISCONNECTED; }
    bool isFailed() const { return _state == State::FAILED; }

    // Throws unless the socket is initialized or disconnected.
    void connect();
    // Only while connected. Pending requests fail, but no event is dispatched.
    void disconnect();

    // While the socket is not connected, a call fails through its callback before these return. The
    // time-out is in seconds, and 0 means none.
    void sendRequest(std::string command, platform::Value params, RpcRequest::OnSucceeded onSucceeded,
                     RpcObject::OnFailed onFailed, int timeout = 0);
    void sendMessage(std::string command, platform::Value params, RpcObject::OnFailed onFailed = {});
    void deliver(const std::shared_ptr<RpcObject>& call);

    // Throws for a request that has been answered. The answer is dropped when the connection has ended.
    void respond(RpcReceivedRequest& request, platform::Value result);

protected:
    virtual void receivedMessageHandler(const RpcReceivedMessage& message);
    virtual void receivedRequestHandler(const std::shared_ptr<RpcReceivedRequest>& request);
    virtual void receivedPingHandler(RpcReceivedRequest& request);
    virtual void connected() {}
    virtual void disconnected() {}
    virtual void failed(RpcObject::Reason) {}

    void onDispose() override;

private:
    using Requests = std::map<std::string, std::shared_ptr<RpcRequest>>;

    void wirrel_connected();
    void wirrel_disconnected();
    void wirrel_failed(RpcObject::Reason reason);
    void wirrel_receivedObject(const WirrelEvent& event);
    void sweep_timer();

    [[nodiscard]] Requests endConnection(State state);
    static void failAll(const Requests& requests, RpcObject::Reason reason);

    std::string _host;
    int _port;
    RpcWirrelOptions _options;
    State _state = State::INITIALIZED;
    std::shared_ptr<Wirrel> _wirrel;
    platform::Subscriptions _wirrelSubscriptions;
    platform::Timer _sweep;
    Requests _pending;
};

} // namespace wirrel

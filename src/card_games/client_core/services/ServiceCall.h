#pragma once

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

class GameSocket;

// What a service asks of the server. The time-outs are in seconds.
struct ServiceRequest {
    std::string command;
    platform::Value::Map params = {};
    bool autoIdentify = true;
    int connectTimeout = 10;
    int requestTimeout = 10;
    // See GameSocketOptions.
    bool mayStandInForLockedToken = false;
};

// One request on a connection of its own: it connects, identifies the player if need be, and asks. The
// connection is closed before the one outcome is reported. A running Service owns it.
class ServiceCall final : public platform::Disposable {
public:
    // It gets the answer, or null when none came.
    using OnEnded = std::function<void(const platform::Value* answer)>;

    ServiceCall(ServiceRequest request, OnEnded onEnded);

protected:
    void onDispose() override;

private:
    void sendRequest();
    void fail() { end(nullptr); }
    void end(const platform::Value* answer);

    ServiceRequest _request;
    OnEnded _onEnded;
    std::shared_ptr<GameSocket> _socket;
};

} // namespace qrn::card_games::client_core

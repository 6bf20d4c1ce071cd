#pragma once

#include "card_games/client_core/resources/Resource.h"
#include "card_games/client_core/services/ServiceCall.h"
#include "card_games/client_core/sockets/Answers.h"

namespace qrn::card_games::client_core {

// The result of a service whose answer only says that the server has done what was asked.
struct Done {
    static Done fromValue(const platform::Value&) { return {}; }
};

// One request to the game server outside a game, with its answer read into a Result. It runs once, usually on
// a scene's tracker, and never retries. It fails when there is no connection, no identification, no answer
// in time, or an answer of the wrong shape; a refusal is a success whose result says so.
template <class Result>
class Service : public ResourceOf<Result> {
public:
    using Options = typename ResourceOf<Result>::Options;

    // It may be changed until the service runs.
    ServiceRequest& request() { return _request; }

protected:
    // Throws an Error for an answer of the wrong shape.
    using Reader = Result (*)(const platform::Value& answer);

    Service(ServiceRequest request, Reader read, Options options)
        : ResourceOf<Result>(std::move(options)), _request(std::move(request)), _read(read) {}

    void beforeRun() override {
        _call = std::make_shared<ServiceCall>(
            _request, this->weakly([this](const platform::Value* answer) { call_ended(answer); }));
    }

    void beforeDispose() override {
        if (_call)
            _call->dispose();
    }

private:
    void call_ended(const platform::Value* answer) {
        if (std::optional<Result> result =
                answer ? readAnswer(_request.command, *answer, _read) : std::nullopt)
            this->success(std::move(*result));
        else
            this->failure();
    }

    ServiceRequest _request;
    Reader _read;
    std::shared_ptr<ServiceCall> _call;
};

} // namespace qrn::card_games::client_core

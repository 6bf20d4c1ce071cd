#pragma once

#include "card_games/client_core/events/ResourceEvent.h"
#include "platform/runtime/EventDispatcher.h"

#include <optional>

namespace qrn::card_games::client_core {

// An operation that is run once and ends in success or failure: a request to the server, or the reading or
// writing of a file. A ResourceTracker usually owns it. Once disposed it reports nothing.
//
// Subclasses derive from ResourceOf, which adds the result and the callbacks.
class Resource : public platform::EventDispatcher {
public:
    Resource& run();

protected:
    enum class Outcome { SUCCESS, FAILURE };

    void onDispose() final;

    // Asynchronous work starts in `beforeRun`; work that is done before `run` returns belongs in `afterRun`.
    virtual void beforeDispose() {}
    virtual void afterDispose() {}
    virtual void beforeRun() {}
    virtual void afterRun() {}
    virtual void beforeFailure() {}
    virtual void afterFailure() {}
    virtual void beforeSuccess() {}
    virtual void afterSuccess() {}

    // Only the first failure counts.
    void failure();
    void reportSuccess();

private:
    virtual void callBack(Outcome outcome) = 0;
    virtual void dropCallbacks() = 0;

    bool _failed = false;
};

// A resource whose success has a result of the given type.
template <class Result>
class ResourceOf : public Resource {
public:
    using Callback = std::function<void(ResourceOf&)>;

    struct Options {
        Callback onSuccess;
        Callback onFailure;
    };

    explicit ResourceOf(Options options = {}) : _opts(std::move(options)) {}

    Options& opts() { return _opts; }

    // None until the success; it outlasts the disposal.
    std::optional<Result>& result() { return _result; }
    const std::optional<Result>& result() const { return _result; }

protected:
    void success(Result data) {
        if (isDisposed())
            return;
        _result = std::move(data);
        reportSuccess();
    }

private:
    void callBack(Outcome outcome) final {
        // A copy, since the callback may dispose the resource.
        if (const Callback callback = outcome == Outcome::SUCCESS ? _opts.onSuccess : _opts.onFailure)
            callback(*this);
    }

    void dropCallbacks() final { _opts = {}; }

    Options _opts;
    std::optional<Result> _result;
};

} // namespace qrn::card_games::client_core

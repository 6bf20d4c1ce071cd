#pragma once

#include "wirrel/RpcObject.h"

#include <optional>

namespace wirrel {

// A call that waits for its response. The RpcWirrel that sent it keeps it until it succeeds or fails.
class RpcRequest final : public RpcObject {
public:
    using OnSucceeded = std::function<void(const platform::Value& result)>;

    RpcRequest(std::string command, platform::Value params, OnSucceeded onSucceeded, OnFailed onFailed);

    // Fixes the deadline that many seconds from now; with 0 or less there is none.
    void setTimeout(int seconds);
    bool isTimedOut() const;

    platform::Value toObject() const override;

    void signalSucceeded(const platform::Value& result);

private:
    OnSucceeded _onSucceeded;
    std::optional<double> _deadline;
};

} // namespace wirrel

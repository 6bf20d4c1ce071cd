/*
 * Defines an abstract offer wall whose connect() reports its outcome through the listener it is
 * given, not by an event.
 */
#pragma once

#include "platform/runtime/Value.h"

#include <functional>
#include <string>

namespace platform {

// The Tapjoy network.
class OfferWallKit {
public:
    using ConnectListener = std::function<void(bool isConnected)>;

    virtual ~OfferWallKit() = default;

    virtual void connect(const std::string& key, const Value::Map& flags, ConnectListener listener) = 0;
};

} // namespace platform

#pragma once

#include "wirrel/Envelope.h"
#include "wirrel/RpcObject.h"

namespace wirrel {

// A one-way call. It fails only when it cannot be sent.
class RpcMessage final : public RpcObject {
public:
    using RpcObject::RpcObject;

    platform::Value toObject() const override {
        return Envelope::message(messageId(), command(), params()).toValue();
    }
};

} // namespace wirrel

#pragma once

#include "platform/net/HttpClient.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {
class Value;
}

namespace server {

// One question to a provider about one credential.
struct Inquiry {
    platform::HttpRequest request;
    // Given the body of a successful answer, tells whose credential it is; nothing when it does not hold.
    // It may throw for an answer that makes no sense.
    std::function<std::optional<std::string>(const std::string& answer)> judge;
};

// An outside service whose users can link their accounts. The LinkChecker owns one of each that is set up.
class Provider {
public:
    virtual ~Provider() = default;

    // Nothing when the params of the link request are not worth asking about.
    virtual std::optional<Inquiry> inquire(const platform::Value& params, double now) const = 0;
};

} // namespace server

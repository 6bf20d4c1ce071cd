#pragma once

#include "platform/codecs/Encoding.h"

#include <functional>
#include <string>

namespace platform {

// Where the player sees the pages of an authorization server, and from where its redirect comes back.
class UserAgent {
public:
    // Gets the query of a redirect, and tells whether it was the awaited one.
    using RedirectHandler = std::function<bool(const encoding::Fields& query)>;

    // Returns the address to redirect to, which may have gained a port. Both throw an Error when they fail.
    virtual std::string watchRedirects(const std::string& redirectUri, RedirectHandler handler) = 0;
    virtual void loadUrl(const std::string& url) = 0;

protected:
    ~UserAgent() = default;
};

} // namespace platform

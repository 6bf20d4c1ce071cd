#pragma once

#include "platform/net/UserAgent.h"

#include <memory>

namespace platform {

// Takes a browser's redirects on a free loopback port (RFC 8252, section 7.3), and answers each with a page
// that tells the player what to do next. It may be destroyed from inside its handler.
class RedirectListener {
public:
    // The address is plain http on the loopback host, without port or path. Throws an Error for any other,
    // and when it cannot listen.
    RedirectListener(const std::string& redirectUri, UserAgent::RedirectHandler handler);
    ~RedirectListener();

    RedirectListener(const RedirectListener&) = delete;
    RedirectListener& operator=(const RedirectListener&) = delete;

    // The same address with the port.
    const std::string& uri() const { return _uri; }

private:
    class Acceptor;

    std::shared_ptr<Acceptor> _acceptor;
    std::string _uri;
};

} // namespace platform

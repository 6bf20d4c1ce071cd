#pragma once

#include <functional>
#include <memory>
#include <string>

namespace server {

class PeerSocket;

// Accepts TCP connections on the current event loop for as long as it lives. The server owns one.
class Listener {
public:
    using Handler = std::function<void(std::unique_ptr<PeerSocket>)>;

    // Throws an Error when the address cannot be listened on.
    Listener(const std::string& host, int port, Handler accepted);
    ~Listener();

    int port() const;

private:
    class Acceptor;
    std::shared_ptr<Acceptor> _acceptor;
};

} // namespace server

#pragma once

#include "platform/codecs/Encoding.h"
#include "support/LoopbackServer.h"
#include "support/TempDirectory.h"

#include <map>

namespace support {

// A web server on 127.0.0.1 and on the test's own event loop, to stand in for an outside service. The
// HTTP client works on another thread, so wait for its answers with TestLoop::waitFor.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        platform::encoding::Fields query;
        // The header lines as they came.
        std::string headers;
        std::string body;

        // From the query, or else from the posted form; empty when absent.
        std::string field(std::string_view name) const;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::string> headers = {};
    };

    // A handler that gives nothing leaves the request unanswered.
    using Handler = std::function<std::optional<Response>(const Request&)>;

    enum class Scheme { HTTP, HTTPS };

    explicit LocalHttpServer(Handler handler, Scheme scheme = Scheme::HTTP);
    ~LocalHttpServer();

    int port() const { return _server.port(); }
    std::string url(std::string_view path = "/") const;

    // For HTTPS: the server's self-signed certificate, made for 127.0.0.1, which a client has to trust.
    std::string authorityFile() const { return _directory.path("authority.pem"); }

    const std::vector<Request>& requests() const { return _requests; }

private:
    class Tls;

    void receive(LoopbackServer::Peer& peer);

    Handler _handler;
    TempDirectory _directory;
    std::unique_ptr<Tls> _tls;
    std::map<const LoopbackServer::Peer*, std::string> _unread;
    std::vector<Request> _requests;
    LoopbackServer _server;
};

} // namespace support

#pragma once

#include "platform/codecs/Encoding.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HttpRequest {
    // "http" or "https"; every other scheme fails.
    std::string url;
    // With a form the request is a POST, without one a GET.
    std::optional<encoding::Fields> form = {};
    // Whole lines, such as "Accept: application/json".
    std::vector<std::string> headers = {};
    // For the whole exchange, in real time.
    double timeoutMs = 8000;
    // A longer answer fails.
    std::size_t maxBodySize = 1 << 20;
    // A PEM file of the authorities to trust in place of the system's.
    std::string authorityFile = {};
};

struct HttpResponse {
    // 0 when no whole answer came; `error` then says why, and never quotes the URL's path or query.
    int status = 0;
    std::string body;
    std::string error;

    bool isSuccess() const { return status >= 200 && status < 300; }
};

// Makes HTTP requests without blocking the event loop on which it was created. Certificates and host
// names are always checked, and redirects are not followed. Destroying the client abandons its requests,
// and no callback comes afterwards; that may be done from inside a callback.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The callback runs once, on a later turn of the loop.
    void send(const HttpRequest& request, Callback callback);

private:
    class Worker;
    std::shared_ptr<Worker> _worker;
};

} // namespace platform

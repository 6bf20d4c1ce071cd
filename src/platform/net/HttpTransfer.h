#pragma once

#include "platform/net/Curl.h"
#include "platform/net/HttpClient.h"

#include <memory>

namespace platform {

// One request as a libcurl handle, with the answer that it gathers. HttpClient owns and drives it.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return _handle.get(); }

    HttpResponse finish(CURLcode outcome);

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t size, void* transfer);

    template <class T>
    void set(CURLoption option, T value);

    const Curl& _curl = Curl::library();
    std::unique_ptr<curl_slist, decltype(Curl::slistFreeAll)> _headers{nullptr, _curl.slistFreeAll};
    std::unique_ptr<CURL, decltype(Curl::easyCleanup)> _handle{_curl.easyInit(), _curl.easyCleanup};
    std::size_t _maxBodySize;
    std::string _body;
};

} // namespace platform

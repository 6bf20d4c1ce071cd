#pragma once

#include "platform/net/HttpClient.h"

#include <curl/curl.h>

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

    template <typename T>
    void set(CURLoption option, T value);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
    std::size_t _maxBodySize;
    std::string _body;
};

} // namespace platform

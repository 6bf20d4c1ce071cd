#include "platform/net/HttpTransfer.h"

#include "platform/runtime/Error.h"

#include <algorithm>

namespace platform {

template <class T>
void HttpTransfer::set(CURLoption option, T value) {
    if (const CURLcode outcome = _curl.easySetopt(handle(), option, value); outcome != CURLE_OK)
        throw Error(std::string("Cannot set up an HTTP request: ") + _curl.easyStrerror(outcome));
}

HttpTransfer::HttpTransfer(const HttpRequest& request) : _maxBodySize(request.maxBodySize) {
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    // Do not wait for an abandoned name lookup.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutMs)));
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    set(CURLOPT_WRITEDATA, this);
    if (!request.authorityFile.empty()) {
        set(CURLOPT_CAINFO, request.authorityFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    if (request.form)
        set(CURLOPT_COPYPOSTFIELDS, encoding::toQuery(*request.form).c_str());
    for (const std::string& header : request.headers) {
        if (header.find_first_of("\r\n") != std::string::npos)
            throw Error("An HTTP header must be one line.");
        _headers.reset(_curl.slistAppend(_headers.release(), header.c_str()));
    }
    set(CURLOPT_HTTPHEADER, _headers.get());
}

HttpResponse HttpTransfer::finish(CURLcode outcome) {
    if (outcome != CURLE_OK)
        return {0, "", outcome == CURLE_WRITE_ERROR ? "The answer is too long" : _curl.easyStrerror(outcome)};
    long status = 0;
    _curl.easyGetinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(_body), ""};
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (size > self._maxBodySize - self._body.size())
        return 0;
    self._body.append(bytes, size);
    return size;
}

} // namespace platform

#include "platform/net/Curl.h"

#include "platform/runtime/Error.h"

#include <dlfcn.h>

namespace platform {
namespace {

constexpr const char* FILE_NAME = "libcurl.so.4";

void* require(void* found) {
    if (!found)
        throw Error(std::string("libcurl cannot be loaded: ") + dlerror());
    return found;
}

Curl load() {
    void* const library = require(dlopen(FILE_NAME, RTLD_LAZY));
    const auto find = [library]<typename Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(require(dlsym(library, name)));
    };
    Curl curl{};
    find(curl.easyInit, "curl_easy_init");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.slistAppend, "curl_slist_append");
    find(curl.slistFreeAll, "curl_slist_free_all");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiCleanup, "curl_multi_cleanup");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.multiWakeup, "curl_multi_wakeup");
    find(curl.multiInfoRead, "curl_multi_info_read");

    decltype(&curl_global_init) globalInit = nullptr;
    find(globalInit, "curl_global_init");
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw Error("libcurl cannot be initialised.");
    return curl;
}

} // namespace

const Curl& Curl::library() {
    static const Curl curl = load();
    return curl;
}

} // namespace platform

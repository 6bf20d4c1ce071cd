#pragma once

#include "server/links/LinkSettings.h"
#include "server/links/Provider.h"
#include "server/store/AccountStore.h"

#include <map>
#include <memory>

namespace server {

// Asks the providers whether the credentials of link requests are good, while the games go on. The server
// owns one.
class LinkChecker {
public:
    // With the outside account that the credentials prove, or with nothing.
    using Callback = std::function<void(const std::optional<OutsideAccount>&)>;

    explicit LinkChecker(const LinkSettings& settings);

    static bool isLinkCommand(const std::string& command);

    // Calls back once, at once or later, within the time that a client waits for an answer.
    void check(const std::string& command, const platform::Value& params, const Callback& done);

private:
    void ask(const std::string& provider, Inquiry inquiry, const Callback& done);

    std::map<std::string, std::unique_ptr<Provider>> _providers;
    platform::HttpClient _http;
    int _openInquiries = 0;
};

} // namespace server

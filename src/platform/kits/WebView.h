#pragma once

#include "platform/controls/Control.h"
#include "platform/net/UserAgent.h"

namespace platform {

class RedirectListener;

// The desktop's web view. Sign-in pages refuse embedded browsers, so it opens them in the system's browser,
// tells the player to go on there, and takes the redirect on a loopback port.
class WebView : public Control, public UserAgent {
public:
    WebView();
    ~WebView() override;

    // Shown whenever no page is open in the browser.
    void setPlaceholder(std::string text);

    std::string watchRedirects(const std::string& redirectUri, RedirectHandler handler) override;
    void loadUrl(const std::string& url) override;

private:
    void onDispose() override;
    void layOut() override;

    void addBrowserNotice();
    void addCentered(const std::shared_ptr<DisplayObject>& item, double designOffset);

    std::string _placeholder;
    // Of the page that is open in the browser.
    std::string _url;
    std::unique_ptr<RedirectListener> _listener;
};

} // namespace platform

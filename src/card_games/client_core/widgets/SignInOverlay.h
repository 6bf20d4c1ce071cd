#pragma once

#include "platform/kits/Overlay.h"

namespace platform {
class WebView;
}

namespace qrn::card_games::client_core {

// The screen of an open sign-in: a web view on a grey backdrop, with a close button at its corner.
class SignInOverlay final : public platform::Overlay {
public:
    SignInOverlay();

    platform::WebView& webView() const { return *_webView; }

private:
    void build(double width, double height) override;

    std::shared_ptr<platform::WebView> _webView;
};

} // namespace qrn::card_games::client_core

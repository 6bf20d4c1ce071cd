#include "card_games/client_core/widgets/SignInOverlay.h"

#include "card_games/client_core/widgets/ScaledButton.h"
#include "platform/display/Quad.h"
#include "platform/kits/WebView.h"

#include <algorithm>
#include <cmath>

namespace qrn::card_games::client_core {

namespace {

constexpr std::uint32_t BACKDROP_COLOR = 0xD3D3D3;
// Of the screen's width and height.
constexpr double MARGIN = 0.05;
constexpr double CLOSE_BUTTON_SCALE = 0.5;

} // namespace

SignInOverlay::SignInOverlay() : _webView(std::make_shared<platform::WebView>()) {
    _webView->setPlaceholder("Loading...");
}

void SignInOverlay::build(double width, double height) {
    add<platform::Quad>(width, height, BACKDROP_COLOR);

    const platform::Point corner{std::round(MARGIN * width), std::round(MARGIN * height)};
    addChild(_webView);
    _webView->setPosition(corner);
    _webView->setSize(width - 2 * corner.x, height - 2 * corner.y);

    // At 4:3 the margin is too narrow for the button, which then lies partly over the view.
    const auto close = add<ScaledButton>("shared/close_button", CLOSE_BUTTON_SCALE);
    close->alignPivot(platform::HAlign::RIGHT, platform::VAlign::CENTER);
    close->setPosition(std::max(corner.x, close->width()), corner.y);
    close->addEventListener(platform::Event::TRIGGERED, this, &SignInOverlay::requestClose).detach();
}

} // namespace qrn::card_games::client_core

/*
 * Shows one of two contents, chosen by whether _url is empty: the placeholder, or a notice that
 * the player should go on in the browser. loadUrl() fills _url and an accepted redirect clears it;
 * both then call refresh(), and layOut() builds the content again from nothing. watchRedirects()
 * returns the listener's address, which a page that is to redirect there needs before it is
 * loaded.
 */
#include "platform/kits/WebView.h"

#include "platform/controls/Label.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/Skin.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ThemeSkins.h"
#include "platform/display/Shell.h"
#include "platform/net/RedirectListener.h"
#include "platform/runtime/Error.h"

#include <cmath>

namespace platform {
namespace {

// In design pixels; the offsets are from the middle of the view.
constexpr double TITLE_SIZE = 110;
constexpr double TEXT_SIZE = 66;
constexpr Point DIVIDER_SIZE{760, 34};
constexpr double TITLE_OFFSET = -240;
constexpr double DIVIDER_OFFSET = -135;
constexpr double TEXT_OFFSET = 10;
constexpr double BUTTON_OFFSET = 230;

std::shared_ptr<Label> makeText(const std::string& text) {
    return std::make_shared<Label>(text, Theme::current().textStyle(TEXT_SIZE, Theme::INK));
}

} // namespace

WebView::WebView() = default;

// Defined here, where RedirectListener is a complete type, as the unique_ptr needs in order to
// delete it.
WebView::~WebView() = default;

void WebView::setPlaceholder(std::string text) {
    _placeholder = std::move(text);
    refresh();
}

std::string WebView::watchRedirects(const std::string& redirectUri, RedirectHandler handler) {
    _listener =
        std::make_unique<RedirectListener>(redirectUri, [this, handler](const encoding::Fields& query) {
            // A query that the handler turns down leaves the browser notice in place.
            if (!handler(query))
                return false;
            _url.clear();
            refresh();
            return true;
        });
    return _listener->uri();
}

void WebView::loadUrl(const std::string& url) {
    // Thrown before _url changes, so after a failure the view still shows what it did.
    if (!Shell::current().openLink(url))
        throw Error("The browser cannot be opened.");
    _url = url;
    refresh();
}

void WebView::onDispose() {
    // The listener's callback holds a bare pointer to this view, so it must not outlive the view's
    // disposal.
    _listener.reset();
    Control::onDispose();
}

void WebView::layOut() {
    removeChildren(true);
    const auto sheet = skins::framedSheet();
    addChild(sheet);
    place(*sheet, box());
    if (_url.empty())
        addCentered(makeText(_placeholder), 0);
    else
        addBrowserNotice();
}

void WebView::addBrowserNotice() {
    addCentered(std::make_shared<Label>("Go on in your browser",
                                        Theme::current().headingStyle(TITLE_SIZE, Theme::CRIMSON)),
                TITLE_OFFSET);
    const auto divider = skins::divider();
    divider->setSize(Theme::scaled(DIVIDER_SIZE.x), Theme::scaled(DIVIDER_SIZE.y));
    addCentered(divider, DIVIDER_OFFSET);
    addCentered(
        makeText("The sign-in page has opened there.\nThis screen closes by itself when you are done."),
        TEXT_OFFSET);

    const auto again = std::make_shared<PushButton>("Open the page again");
    again->addEventListener(Event::TRIGGERED, [url = _url] { Shell::current().openLink(url); }).detach();
    addCentered(again, BUTTON_OFFSET);
}

// Puts the item's middle designOffset below the view's middle. In a box 1000 high, an item 100
// high with a scaled offset of 230 gets y = 450 + 230 = 680. The item must have its size by now.
void WebView::addCentered(const std::shared_ptr<DisplayObject>& item, double designOffset) {
    addChild(item);
    item->setPosition(std::round((box().width - item->width()) / 2),
                      std::round((box().height - item->height()) / 2 + Theme::scaled(designOffset)));
}

} // namespace platform

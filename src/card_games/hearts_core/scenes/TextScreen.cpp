/*
 * Lays out a board, a translucent panel, a title picture and a scrolling text box for screens that
 * show one long text. Setup leaves the text empty: a subclass supplies the picture through
 * titlePicture and can fill _text once this setup has run.
 */
#include "card_games/hearts_core/scenes/TextScreen.h"

#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/widgets/ScaledImage.h"
#include "card_games/hearts_core/widgets/Board.h"
#include "platform/controls/ScrollText.h"
#include "platform/display/Quad.h"

namespace qrn::card_games::hearts_core {

using client_core::DeviceManager;

namespace {

constexpr std::uint32_t PANEL_COLOR = 0x555555;
constexpr double PANEL_ALPHA = 0.5;
constexpr int FONT_SIZE = 60;
// In design pixels.
constexpr double TITLE_Y = 185;

} // namespace

void TextScreen::setup() {
    Simple::setup();
    const double width = DeviceManager::fullScreenWidth();
    const double height = DeviceManager::fullScreenHeight();
    // One rectangle places the board, the panel and the text, so they stay aligned. On a 1000 by
    // 2000 screen it runs from x 150 to 850 and from y 400 to 1700.
    const platform::Rectangle area{0.15 * width, 0.2 * height, 0.7 * width, 0.65 * height};

    bgLayer().add<Board>(area);
    const auto panel = bgLayer().add<platform::Quad>(area.width, area.height, PANEL_COLOR);
    panel->setAlpha(PANEL_ALPHA);
    panel->setPosition(area.topLeft());
    bgLayer()
        .add<client_core::ScaledImage>(titlePicture())
        ->centerAt(width / 2, DeviceManager::scaled(TITLE_Y));

    _text = hudLayer().add<platform::ScrollText>();
    _text->setPosition(area.topLeft());
    _text->setSize(area.width, area.height);
    _text->setStyle({"Neuton", static_cast<double>(DeviceManager::scaledFontSize(FONT_SIZE)), 0xFFFFFF});
    _text->setIsHtml(true);
    _text->setScrollBarMode(platform::Scroller::ScrollBarMode::ALWAYS);
}

} // namespace qrn::card_games::hearts_core

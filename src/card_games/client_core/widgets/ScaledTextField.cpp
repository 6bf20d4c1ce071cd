/*
 * Scales the font size to the device before the text field gets it; width and height pass through
 * unchanged.
 */
#include "card_games/client_core/widgets/ScaledTextField.h"

#include "card_games/client_core/managers/DeviceManager.h"

namespace qrn::card_games::client_core {

ScaledTextField::ScaledTextField(double width, double height, std::string text, std::string fontName,
                                 int fontSize, std::uint32_t color, bool bold)
    : TextField(width, height, std::move(text), std::move(fontName), DeviceManager::scaledFontSize(fontSize),
                color, bold) {}

// The pivot comes last because the centre depends on the new width. The height stays as it was.
void ScaledTextField::fitOnOneLine(double width) {
    setWidth(width);
    setWordWrap(false);
    setAutoScale(true);
    alignPivot();
}

} // namespace qrn::card_games::client_core

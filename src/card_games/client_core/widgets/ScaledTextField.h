#pragma once

#include "platform/display/TextField.h"

namespace qrn::card_games::client_core {

// A text field whose font size is a design size, scaled to the device. Its box is in screen pixels.
class ScaledTextField : public platform::TextField {
public:
    ScaledTextField(double width, double height, std::string text, std::string fontName = "Verdana",
                    int fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);

    // Keeps the text on one line of this width, in smaller type if need be. The pivot goes to the centre.
    void fitOnOneLine(double width);
};

} // namespace qrn::card_games::client_core

#pragma once

#include "platform/controls/Control.h"
#include "platform/graphics/TextStyle.h"

namespace platform {

class TextField;

// A short text in the theme's font, ivory unless told otherwise. It is as large as its text; given a size,
// it centres the text in it and shrinks what does not fit. Touches pass through it.
class Label : public Control {
public:
    explicit Label(const std::string& text = "");
    Label(const std::string& text, const TextStyle& style);

    const std::string& text() const;
    void setText(const std::string& text);
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);

private:
    Point measure() const override;
    void layOut() override;

    TextStyle _style;
    std::shared_ptr<TextField> _field;
};

} // namespace platform

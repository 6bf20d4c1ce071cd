#pragma once

#include "platform/display/ButtonState.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace platform {

class Image;
class TextField;

// A button made of textures, with an optional label. A tap dispatches the bubbling Event::TRIGGERED.
// It is as large as its up texture, which also stands in for the states that have none: shrunk a little
// while pressed, half transparent while disabled.
class Button : public Sprite {
public:
    explicit Button(std::shared_ptr<Texture> upState, const std::string& text = "",
                    std::shared_ptr<Texture> downState = nullptr,
                    std::shared_ptr<Texture> overState = nullptr,
                    std::shared_ptr<Texture> disabledState = nullptr);

    const std::shared_ptr<Texture>& upState() const { return _upState; }
    const std::shared_ptr<Texture>& downState() const { return _downState; }
    void setUpState(std::shared_ptr<Texture> texture);
    void setDownState(std::shared_ptr<Texture> texture);

    std::string text() const;
    void setText(const std::string& text);
    // The field that shows the text, for its font and colour.
    TextField& label();

    bool enabled() const { return _state != ButtonState::DISABLED; }
    void setEnabled(bool enabled);
    ButtonState state() const { return _state; }

    Rectangle boundsUnder(const Matrix& matrix) const override;

protected:
    DisplayObject* hitTestContent(Point localPoint) override;

private:
    Rectangle face() const;
    void button_touch(TouchEvent& event);
    void showState(ButtonState state);
    const std::shared_ptr<Texture>& textureOf(ButtonState state) const;

    std::shared_ptr<Texture> _upState;
    std::shared_ptr<Texture> _downState;
    std::shared_ptr<Texture> _overState;
    std::shared_ptr<Texture> _disabledState;
    std::shared_ptr<Sprite> _contents;
    std::shared_ptr<Image> _background;
    std::shared_ptr<TextField> _label;
    ButtonState _state = ButtonState::UP;
};

} // namespace platform

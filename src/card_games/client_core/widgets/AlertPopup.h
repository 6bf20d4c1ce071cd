#pragma once

#include "card_games/client_core/widgets/FadingSprite.h"
#include "platform/runtime/Timer.h"

namespace qrn::card_games::client_core {

// Times are in seconds.
struct AlertOptions {
    static constexpr double DEFAULT_DURATION = 2;
    static constexpr double UNTIL_CLOSED = -1;

    double duration = DEFAULT_DURATION;
    double fadeInDuration = FadingSprite::DEFAULT_FADE_IN_DURATION;
    double fadeOutDuration = FadingSprite::DEFAULT_FADE_OUT_DURATION;
    std::function<void()> openCallback;  // once it has faded in
    std::function<void()> closeCallback; // at every call of `close`
};

// A short message on a banner in the centre of the screen. Its creator adds it to a layer; it fades in, and
// fades out and goes when its time is up or it is closed. Touches pass through it.
class AlertPopup : public FadingSprite {
public:
    explicit AlertPopup(const std::string& message, AlertOptions options = {});

    const std::string& message() const { return _message; }
    void close(bool fast = false);

protected:
    void onDispose() override;

private:
    std::string _message;
    AlertOptions _options;
    platform::Timer _timer;
};

} // namespace qrn::card_games::client_core

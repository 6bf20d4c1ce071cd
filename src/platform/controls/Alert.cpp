#include "platform/controls/Alert.h"

#include "platform/controls/Label.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollText.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ThemeSkins.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "platform/display/ResizeEvent.h"
#include "platform/display/Shell.h"
#include "platform/graphics/TextLayout.h"

#include <algorithm>

namespace platform {
namespace {

// In design pixels.
constexpr double TITLE_SIZE = 84;
constexpr double MESSAGE_SIZE = 62;
constexpr double LONG_MESSAGE_SIZE = 42;
constexpr double MIN_WIDTH = 860;
constexpr double MAX_WIDTH = 1300;
constexpr double LONG_MESSAGE_WIDTH = 1700;
constexpr double SCREEN_MARGIN = 60;
constexpr Padding SHEET_PADDING{70, 72, 70, 84};
constexpr Point DIVIDER_SIZE{560, 28};
constexpr double TITLE_GAP = 10;
constexpr double MESSAGE_GAP = 28;
constexpr double BUTTONS_GAP = 48;

// A message with more lines than this is set smaller and wider, from the left.
constexpr int MAX_SHORT_LINES = 9;
constexpr double SHADE_ALPHA = 0.5;
constexpr double FADE_SECONDS = 0.15;

double px(double designPixels) {
    return std::round(Theme::scaled(designPixels));
}

std::shared_ptr<ScrollText> makeMessage(const std::string& text) {
    const TextStyle style = Theme::current().textStyle(MESSAGE_SIZE, Theme::INK);
    const TextLayout trial(text, style, {.width = px(MAX_WIDTH)});
    const bool isLong = trial.lineCount() > MAX_SHORT_LINES;

    auto message = std::make_shared<ScrollText>();
    message->setPadding(0);
    message->setStyle(isLong ? Theme::current().textStyle(LONG_MESSAGE_SIZE, Theme::INK) : style);
    message->setAlign(isLong ? TextAlign::LEFT : TextAlign::CENTER);
    // A pixel to spare on each side keeps the lines as they were in the trial.
    message->setWidth(isLong ? px(LONG_MESSAGE_WIDTH)
                             : std::ceil(trial.width() + 2 * (ScrollBar::thickness() + 1)));
    message->setText(text);
    return message;
}

// Stacks things under one another, centred on x = 0.
class Column {
public:
    explicit Column(Sprite& parent) : _parent(parent) {}

    double height() const { return _height; }

    void add(const std::shared_ptr<DisplayObject>& item, double gap) {
        _parent.addChild(item);
        item->setPosition(std::round(-item->width() / 2), _height + gap);
        _height += gap + std::round(item->height());
    }

private:
    Sprite& _parent;
    double _height = 0;
};

} // namespace

std::shared_ptr<Alert> Alert::show(std::string title, std::string message, std::vector<AlertButton> buttons,
                                   DisplayObject* owner) {
    auto alert = std::make_shared<Alert>(std::move(title), std::move(message), std::move(buttons));
    if (owner && owner->isDisposed()) {
        alert->close();
        return alert;
    }
    if (owner) {
        alert->_subscriptions +=
            owner->addEventListener(Event::REMOVED_FROM_STAGE, alert.get(), &Alert::close);
    }
    DisplayEngine::current().stage()->addChild(alert);
    Shell::current().endTextInput();
    // One without buttons announces the end, when frames may no longer run well enough for a fade.
    if (!alert->_choices.empty())
        alert->fadeIn();
    return alert;
}

std::vector<std::shared_ptr<Alert>> Alert::showing() {
    std::vector<std::shared_ptr<Alert>> alerts;
    for (const auto& child : DisplayEngine::current().stage()->children())
        if (auto alert = std::dynamic_pointer_cast<Alert>(child))
            alerts.push_back(std::move(alert));
    return alerts;
}

Alert::Alert(std::string title, std::string message, std::vector<AlertButton> buttons)
    : _title(std::move(title)), _message(std::move(message)), _choices(std::move(buttons)) {
    _subscriptions +=
        DisplayEngine::current().stage()->addEventListener(ResizeEvent::RESIZE, this, &Alert::build);
    build();
}

void Alert::build() {
    const Stage& screen = *DisplayEngine::current().stage();
    removeChildren(true);
    add<Quad>(screen.stageWidth(), screen.stageHeight(), 0x000000)->setAlpha(SHADE_ALPHA);

    const auto title =
        std::make_shared<Label>(_title, Theme::current().headingStyle(TITLE_SIZE, Theme::CRIMSON));
    title->setWidth(std::min(title->width(), px(MAX_WIDTH)));
    const auto divider = skins::divider();
    divider->setSize(px(DIVIDER_SIZE.x), px(DIVIDER_SIZE.y));
    const auto message = makeMessage(_message);
    const auto buttons = makeButtonRow();

    const double buttonsHeight = _buttons.empty() ? 0 : px(BUTTONS_GAP) + buttons->height();
    const auto sheet = add<Sprite>();
    Column column(*sheet);
    column.add(title, px(SHEET_PADDING.top));
    column.add(divider, px(TITLE_GAP));
    const double room = screen.stageHeight() - column.height() - buttonsHeight -
                        px(2 * SCREEN_MARGIN + MESSAGE_GAP + SHEET_PADDING.bottom);
    message->setHeight(std::min(message->height(), room));
    column.add(message, px(MESSAGE_GAP));
    column.add(buttons, _buttons.empty() ? 0 : px(BUTTONS_GAP));

    const double halfWidth = std::round(std::max(sheet->width(), px(MIN_WIDTH)) / 2) + px(SHEET_PADDING.left);
    const auto frame = skins::framedSheet();
    frame->setSize(2 * halfWidth, column.height() + px(SHEET_PADDING.bottom));
    frame->setX(-halfWidth);
    sheet->addChildAt(frame, 0);
    sheet->setPosition(std::round(screen.stageWidth() / 2),
                       std::round((screen.stageHeight() - frame->height()) / 2));
}

std::shared_ptr<DisplayObject> Alert::makeButtonRow() {
    _buttons.clear();
    double width = 0;
    for (const AlertButton& choice : _choices) {
        const auto& button = _buttons.emplace_back(std::make_shared<PushButton>(choice.label));
        _subscriptions += button->addEventListener(Event::TRIGGERED, [this, action = choice.action] {
            const auto chosen = action;
            close();
            if (chosen)
                chosen();
        });
        width = std::max(width, std::round(button->width()));
    }
    const auto row = std::make_shared<LayoutGroup>(Layout{.gap = px(BUTTONS_GAP)});
    for (const auto& button : _buttons) {
        button->setWidth(width);
        row->addItem(button);
    }
    return row;
}

void Alert::fadeIn() {
    setAlpha(0);
    const auto fade = std::make_shared<Tween>(*this, FADE_SECONDS, Easing::EASE_OUT);
    fade->fadeTo(1);
    DisplayEngine::current().juggler().add(fade);
}

} // namespace platform

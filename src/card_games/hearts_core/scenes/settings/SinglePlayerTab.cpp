/*
 * Builds the controls for two numbers and two rules and ties each to its setting. addNumber puts a
 * slider under its figures, and addRule puts a switch beside its caption. Each control is first
 * loaded from the stored value and only then listened to, so that opening the tab neither writes a
 * setting nor raises an alert. After that, each change goes straight to the SettingsManager.
 */
#include "card_games/hearts_core/scenes/settings/SinglePlayerTab.h"

#include "card_games/client_core/managers/AssetManager.h"
#include "card_games/client_core/managers/DeviceManager.h"
#include "card_games/client_core/managers/SettingsManager.h"
#include "card_games/client_core/scenes/Scene.h"
#include "card_games/client_core/widgets/ScaledSlider.h"
#include "card_games/client_core/widgets/ScaledTextField.h"
#include "platform/controls/Skin.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/runtime/Numbers.h"

#include <fmt/core.h>

namespace qrn::card_games::hearts_core {

using namespace client_core;
using platform::Event;
using platform::Theme;

namespace {

constexpr int FIGURE_FONT_SIZE = 60;
constexpr double SWITCH_SCALE = 0.75;

// In design pixels.
constexpr double DIFFICULTY_Y = 290;
constexpr double POINTS_Y = 720;
// The drops are measured down from a caption's middle: for the caption at 290 the figures are at
// 390 and the slider at 495.
constexpr double FIGURES_DROP = 100;
constexpr double FIGURES_REACH = 460;
constexpr double SLIDER_DROP = 205;
constexpr double RULES_Y = 1240;
constexpr double RULES_REACH = 380;
constexpr double RULE_CAPTION_X = -110;
constexpr double RULE_SWITCH_X = 220;
constexpr double SWITCH_HEIGHT = 140;

std::shared_ptr<platform::Skin> skinOf(const std::string& name) {
    // Each skin needs two textures, the second with the same name and "-down" after it.
    return platform::Skin::fromTextures(AssetManager::texture(name), AssetManager::texture(name + "-down"));
}

} // namespace

SinglePlayerTab::SinglePlayerTab(Scene& screen) : _screen(screen) {
    addNumber(setting::DIFFICULTY, "settings_scene/single_player/difficulty_text", DIFFICULTY_Y);
    addNumber(setting::POINTS_TO_END, "settings_scene/single_player/points_to_end_text", POINTS_Y);
    addRule(setting::ALLOW_JACK_OF_DIAMONDS, "settings_scene/single_player/jack_of_diamonds_text",
            "Jack of Diamonds", -RULES_REACH);
    addRule(setting::QUEEN_BREAKS_HEARTS, "settings_scene/single_player/queen_of_spades_text",
            "Queen of Spades Breaks Hearts", RULES_REACH);
}

// The ends of the range stand left and right in brass, with the present value between them in bold
// ivory. The range comes from the setting itself, so the figures and the slider cannot disagree
// about it.
void SinglePlayerTab::addNumber(const Setting<int>& setting, std::string_view caption, double y) {
    addPicture(caption, 0, y);
    addFigure(setting.minimum, -FIGURES_REACH, y + FIGURES_DROP, Theme::BRASS);
    addFigure(setting.maximum, FIGURES_REACH, y + FIGURES_DROP, Theme::BRASS);
    const auto current = addFigure(SettingsManager::fetch(setting), 0, y + FIGURES_DROP, Theme::IVORY);
    current->setBold(true);

    ScaledSlider& slider = *addSlider(y + SLIDER_DROP);
    // The range is set before the value, so that the stored value meets its own limits and not the
    // slider's initial ones.
    slider.setMinimum(setting.minimum);
    slider.setMaximum(setting.maximum);
    slider.setIncrement(1);
    slider.setValue(SettingsManager::fetch(setting));
    // The setting is copied into the listener, which outlives this call. The slider is held by
    // reference, since owning it from its own listener would keep it alive in a circle.
    _subscriptions += slider.addEventListener(Event::CHANGE, [setting, &slider, current] {
        SettingsManager::update(setting, slider.value());
        current->setText(platform::formatNumber(slider.value()));
    });
}

std::shared_ptr<platform::TextField> SinglePlayerTab::addFigure(int figure, double x, double y,
                                                                std::uint32_t color) {
    // The box is measured in lines of text: 4 by 1.5 lines of 60 make 240 by 90 design pixels.
    const double line = DeviceManager::scaled(FIGURE_FONT_SIZE);
    const auto text =
        add<ScaledTextField>(4 * line, 1.5 * line, std::to_string(figure), "Neuton", FIGURE_FONT_SIZE, color);
    // The figures are for reading only and should not catch touches.
    text->setTouchable(false);
    place(*text, x, y);
    return text;
}

void SinglePlayerTab::addRule(const Setting<bool>& setting, std::string_view caption, std::string_view name,
                              double x) {
    // The caption and the switch are set off from the rule's middle: for the left rule at -380
    // they lie at -490 and -160, for the right one at 270 and 600.
    addPicture(caption, x + RULE_CAPTION_X, RULES_Y);

    auto& toggle = *add<platform::ToggleSwitch>();
    toggle.setThumbSkin(skinOf("settings_scene/toggle_circle"));
    // Both track skins are the same, so the track does not show whether the switch is on.
    toggle.setTrackSkins(skinOf("settings_scene/toggle_bracket"), skinOf("settings_scene/toggle_bracket"));
    // 0.75 of 140 gives a height of 105 design pixels, and the width is twice that, 210.
    const double height = DeviceManager::scaled(SWITCH_SCALE * SWITCH_HEIGHT);
    toggle.setSize(2 * height, height);
    toggle.setSelected(SettingsManager::fetch(setting));
    place(toggle, x + RULE_SWITCH_X, RULES_Y);

    // The name is captured as a view, so its text must last as long as the listener. The
    // constructor passes literals.
    _subscriptions += toggle.addEventListener(Event::CHANGE, [this, setting, &toggle, name] {
        SettingsManager::update(setting, toggle.isSelected());
        // Turning a rule off is stored as well, but without an alert.
        if (toggle.isSelected())
            _screen.continueAlert(
                fmt::format(
                    "You have enabled the {} setting.  This setting applies to single player games only.",
                    name),
                "Single Player only...");
    });
}

} // namespace qrn::card_games::hearts_core

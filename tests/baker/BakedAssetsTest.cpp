/*
 * Checks the baked assets in the build's output, which must exist before these tests run. The
 * first test gathers the texture names of the atlases and looks up those listed for the screens;
 * the second reads the sound files and measures their length and loudness. Both take their lists
 * as text that words() splits.
 */
#include "baker/Files.h"
#include "baker/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {

const std::string INSTALLED = BINARY_DIR "/bin/assets/";

// Splits at runs of white space, so an empty text gives no words and a group may leave a list
// empty.
std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Joins the names from the atlas descriptions into one set, so the test does not depend on which
// atlas holds a texture.
std::set<std::string> installedTextureNames() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(INSTALLED + "atlases")) {
        if (file.path().extension() == ".xml") {
            const pugi::xml_document description = baker::loadXml(file.path());
            for (const pugi::xml_node frame : description.document_element())
                names.insert(frame.attribute("name").value());
        }
    }
    return names;
}

TEST(BakedAssets, HoldEveryTextureOfTheScreens) {
    // The prefix goes before each word without a separator: "avatars/avatar_" and "angry" give
    // "avatars/avatar_angry". A button needs a second texture for its pressed state, here
    // "avatars/avatar_angry-down"; a picture needs just the one.
    struct Group {
        std::string prefix;
        std::string pictures;
        std::string buttons;
    };
    const Group groups[] = {
        {"shared/",
         "board spinner alert_bg mute unmute bg_gradient logo avatar_circle avatar_circle_blue "
         "avatar_circle_yellow "
         "avatar_circle_gradient avatar_name_banner",
         "menu close_button"},
        {"avatars/avatar_", "bored_zzz", "angry happy bored default"},
        {"main_menu_scene/", "border outline wood_background name",
         "single_player multi_player scores settings instructions info"},
        {"main_menu_scene/notification/notification", "-down _1 _2", ""},
        {"text_scene/", "info instructions news", ""},
        {"pick_name_scene/", "", "next ok"},
        {"play_scene/",
         "background player_left player_center avatar_score pass_left pass_right pass_across "
         "pause_background "
         "moon_background moon_plus moon_minus",
         "pause resume menu"},
        {"result_scene/",
         "logo_no_shadow avatar_circle_no_shadow points_circle fireworks flag_1 flag_2 flag_3 flag_4",
         "menu scores"},
        {"scores_scene/",
         "wins losses rank top_25 you graph_bar graph_header graph_header_leaderboard graph_lines "
         "graph_lines_leaderboard",
         "tab_multiplayer tab_singleplayer tab_leaderboard clear_scores"},
        {"settings_scene/", "custom_thumb slider_bar sound/sound_effects_text graphics/card_design_banner",
         "minus plus toggle_circle toggle_bracket sound/sound_tab graphics/graphics_tab"},
        {"settings_scene/single_player/",
         "difficulty_text points_to_end_text jack_of_diamonds_text queen_of_spades_text",
         "single_player_tab"},
        {"settings_scene/account/",
         "avatar_circle name_banner change_avatar_name_text facebook_text google_text game_center_text",
         "account_tab facebook facebook_disconnect google_login google_logout game_center_login "
         "game_center_logout"},
    };
    const std::set<std::string> names = installedTextureNames();
    for (const Group& group : groups) {
        // The space keeps the last picture and the first button apart.
        for (const std::string& name : words(group.pictures + " " + group.buttons))
            EXPECT_TRUE(names.contains(group.prefix + name)) << group.prefix << name;
        for (const std::string& name : words(group.buttons))
            EXPECT_TRUE(names.contains(group.prefix + name + "-down")) << group.prefix << name;
    }
}

// Gives the size of each sample without its sign, from 0 to 1: -16384 becomes 0.5. It skips a
// header of 44 bytes and reads 16-bit values in the byte order of the machine. A file that cannot
// be opened gives an empty list.
std::vector<double> samplesOf(const std::string& path) {
    constexpr int HEADER_BYTES = 44;
    std::ifstream file(path, std::ios::binary);
    file.ignore(HEADER_BYTES);
    std::vector<double> samples;
    for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        samples.push_back(std::abs(sample / 32768.0));
    return samples;
}

TEST(BakedAssets, SoundsAreAudibleAndNeitherClickNorClip) {
    for (const std::string& name : words("dealCard passCards queenOfSpades playCard gunShot heartsBroken "
                                         "cardSelect gameOverWin gameOver fireworksburst")) {
        const std::vector<double> levels = samplesOf(INSTALLED + "sounds/" + name + ".wav");
        // Stops the test on a missing or very short file, since the maximum, front() and back()
        // below need at least one sample.
        ASSERT_GT(levels.size(), baker::SAMPLE_RATE / 20) << name;
        EXPECT_GT(std::ranges::max(levels), 0.15) << name;
        EXPECT_LT(std::ranges::max(levels), 0.9) << name;
        // Below 0.001 means at most 32 of 32768: a sound that starts or ends far from silence
        // would click.
        EXPECT_LT(levels.front(), 0.001) << name;
        EXPECT_LT(levels.back(), 0.001) << name;
    }
}

} // namespace

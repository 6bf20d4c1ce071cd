#pragma once

#include <array>
#include <string_view>

namespace server {

struct ComputerPlayer {
    std::string_view name;
    std::string_view avatar;
};

// Those who fill the empty seats of a table. Their names are among the banned ones.
inline constexpr std::array<ComputerPlayer, 3> COMPUTER_PLAYERS = {{
    {"Bot1", "male_avatar_2"},
    {"Bot2", "female_avatar_3"},
    {"Bot3", "male_avatar_3"},
}};

} // namespace server

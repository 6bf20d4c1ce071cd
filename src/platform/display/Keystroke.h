#pragma once

#include <cstdint>

namespace platform {

// A letter key has the code of its capital letter.
namespace key {
constexpr std::uint32_t BACKSPACE = 8;
constexpr std::uint32_t ENTER = 13;
constexpr std::uint32_t END = 35;
constexpr std::uint32_t HOME = 36;
constexpr std::uint32_t LEFT = 37;
constexpr std::uint32_t RIGHT = 39;
constexpr std::uint32_t DELETE = 46;
constexpr std::uint32_t BACK = 0x01000016;
} // namespace key

struct Keystroke {
    std::uint32_t code = 0;
    bool shift = false;
    bool control = false;
};

} // namespace platform

#pragma once

#include <cstdint>
#include <string>

namespace server {

// Stays the same when the player changes his name.
using AccountId = std::int64_t;

struct Account {
    AccountId id = 0;
    std::string name;
    std::string avatar;
};

} // namespace server

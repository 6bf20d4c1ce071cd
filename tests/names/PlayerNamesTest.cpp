/*
 * Checks the two rules on player names: what counts as well formed and which names are banned.
 */
#include "names/PlayerNames.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

TEST(PlayerNames, AreThreeToTenLettersAndDigits) {
    for (const auto name : {"Ann", "123", "azAZ09azAZ"})
        EXPECT_TRUE(names::isWellFormed(name)) << name;
    // The sv suffix keeps each length, so "Ann\0a" is tested with its zero byte instead of ending
    // there as "Ann".
    for (const auto name :
         {""sv, "Al"sv, "Elevenchars"sv, "A b"sv, "A_b"sv, "Zoë"sv, "Ann\n"sv, "Ann\0a"sv, "A[b"sv})
        EXPECT_FALSE(names::isWellFormed(name)) << name;
}

TEST(PlayerNames, AreBannedWhateverTheirCaseButOnlyWhole) {
    for (const auto name : {"admin", "BOT20", "sallybot"})
        EXPECT_TRUE(names::isBanned(name)) << name;
    for (const auto name : {"Admin1", "Bot21", "Bot"})
        EXPECT_FALSE(names::isBanned(name)) << name;
}

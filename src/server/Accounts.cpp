/*
 * Ties tokens to accounts and decides which names and avatars a player may take, while
 * AccountStore keeps the records. Names given to new or changed accounts have passed isAvailable()
 * first, whether wished for or generated. identify() and link() return the token to use from then
 * on, which is a fresh one when an account is created or the caller turns out to own another.
 */
#include "server/Accounts.h"

#include "names/PlayerNames.h"
#include "platform/codecs/Crypto.h"
#include "platform/codecs/Encoding.h"
#include "platform/codecs/Json.h"
#include "platform/runtime/EmbeddedFiles.h"
#include "platform/runtime/Random.h"
#include "server/games/ComputerPlayers.h"

#include <algorithm>

namespace server {

using platform::Value;

platform::EmbeddedFiles embeddedFiles();

namespace {

constexpr std::size_t TOKEN_BYTES = 32;
constexpr std::string_view GUEST = "Guest";
constexpr std::size_t TRIES_FOR_EACH_FORM = 4;

// The 32 random bytes become 64 hex digits.
std::string newToken() {
    return platform::encoding::toHex(platform::crypto::randomBytes(TOKEN_BYTES));
}

bool isAvatar(const std::string& key) {
    // Being static, the list is decoded once, on the first call.
    static const Value keys = platform::json::decode(embeddedFiles().content("avatar_names.json"));
    return std::ranges::find(keys.asList(), Value(key)) != keys.asList().end();
}

std::string filledWithDigits(std::string_view prefix) {
    std::string name(prefix);
    while (name.size() < names::MAX_LENGTH)
        name += static_cast<char>(platform::Random::shared().between('0', '9'));
    return name;
}

} // namespace

Identity Accounts::identify(const std::string& token, const std::string& wishedName) {
    if (const auto account = _store.byToken(token))
        return {account->id, token};
    const std::string name = isAvailable(wishedName) ? wishedName : generateName();
    const std::string issued = newToken();
    return {_store.create(name, DEFAULT_AVATAR, issued).id, issued};
}

bool Accounts::change(const Account& wish) {
    if (!isAvailable(wish.name, wish.id) || !isAvatar(wish.avatar))
        return false;
    _store.update(wish);
    return true;
}

Identity Accounts::link(const Identity& caller, const OutsideAccount& outside) {
    const AccountId owner = _store.link(outside, caller.account);
    if (owner == caller.account)
        return caller;
    const std::string issued = newToken();
    _store.addToken(owner, issued);
    return {owner, issued};
}

std::string Accounts::avatarOf(const std::string& name) const {
    // Computer players are searched first, so their names never reach the store.
    const auto computer = std::ranges::find(COMPUTER_PLAYERS, name, &ComputerPlayer::name);
    if (computer != COMPUTER_PLAYERS.end())
        return std::string(computer->avatar);
    const auto account = _store.byName(name);
    return account ? account->avatar : DEFAULT_AVATAR;
}

bool Accounts::isAvailable(const std::string& name, std::optional<AccountId> asker) const {
    if (!names::isWellFormed(name) || names::isBanned(name))
        return false;
    const auto holder = _store.byName(name);
    // A player may keep his own name, for instance when changing only the avatar. Without an asker
    // the optional is empty and equals no id, so any holder makes the name unavailable.
    return !holder || holder->id == asker;
}

// "Guest48213". As such names run short, letters give way to more digits.
std::string Accounts::generateName() const {
    for (std::size_t tries = 0;; ++tries) {
        // Tries 0 to 3 use "Guest", 4 to 7 "Gues", and from 20 on only digits remain. The min()
        // keeps the unsigned subtraction from wrapping below zero.
        const std::size_t letters = GUEST.size() - std::min(tries / TRIES_FOR_EACH_FORM, GUEST.size());
        const std::string name = filledWithDigits(GUEST.substr(0, letters));
        if (isAvailable(name))
            return name;
    }
}

} // namespace server

/*
 * Checks the shape of a client's move before the rules get to see it. A pass needs a list of
 * exactly three short texts, and a choice of a card or a moon rule needs one; whatever fits
 * neither gives nothing.
 */
#include "server/games/Move.h"

#include <algorithm>

namespace server {

using platform::Value;

namespace {

constexpr std::size_t PASS_SIZE = 3;
// Longer than any card name or moon rule.
constexpr std::size_t MAX_WORD_SIZE = 16;

bool isWord(const Value& value) {
    return value.isText() && value.asText().size() <= MAX_WORD_SIZE;
}

bool isPass(const Value& cards) {
    // A value that is no list counts as empty and fails on its size, so asList() is reached only
    // for a real list.
    return cards.listOrEmpty().size() == PASS_SIZE && std::ranges::all_of(cards.asList(), isWord);
}

} // namespace

// The operation is a bare pointer, so it is set from a literal; the local command is gone when
// this returns.
std::optional<Move> Move::fromCommand(const Value& params) {
    const std::string command = params["command"].textOr("");
    if (command == "pass" && isPass(params["cards"]))
        return Move{"pass", params["cards"]};
    if (command == "choose" && isWord(params["card"]))
        return Move{"choose", params["card"]};
    if (command == "chooseMoon" && isWord(params["moonRules"]))
        return Move{"chooseMoon", params["moonRules"]};
    return std::nullopt;
}

} // namespace server

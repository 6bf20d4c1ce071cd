/*
 * Holds text values by name and fills them into templates. The text between braces is first tried
 * as a name; only if that fails is it parsed as arithmetic, by a recursive descent in which sums
 * call products, products call operands, and an operand may be a bracketed sum or a name looked up
 * in the same scope. All levels share the unread rest of the text, which shrinks as they read.
 */
#include "baker/Scope.h"

#include "platform/runtime/Error.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace baker {
namespace {

class Arithmetic {
public:
    Arithmetic(std::string_view text, const Scope& scope) : _text(text), _rest(text), _scope(scope) {}

    double result() {
        const double value = sum();
        // Anything left over, such as the 3 in "2 3", makes the expression malformed.
        require(_rest.empty());
        return value;
    }

private:
    double sum() {
        double value = product();
        // Works from left to right, so 8 - 2 - 1 is 5. The 0 from takeOneOf ends the loop.
        while (const char sign = takeOneOf("+-"))
            value += sign == '+' ? product() : -product();
        return value;
    }

    double product() {
        double value = operand();
        while (const char sign = takeOneOf("*/"))
            value = sign == '*' ? value * operand() : value / operand();
        return value;
    }

    double operand() {
        if (takeOneOf("-"))
            return -operand();
        if (takeOneOf("(")) {
            const double value = sum();
            require(takeOneOf(")"));
            return value;
        }
        // A word ends at an operator, so "hat-size" here means hat minus size. An empty word, as
        // after "4 +", is malformed.
        const std::string_view word = _rest.substr(0, _rest.find_first_of(" +-*/()"));
        require(!word.empty());
        _rest.remove_prefix(word.size());
        const bool isNumber = word.find_first_not_of("0123456789.") == std::string_view::npos;
        return parseNumber(isNumber ? word : _scope.value(word));
    }

    // Skips blanks, then takes the next character if it is one of `signs`; gives 0 if it is not.
    char takeOneOf(std::string_view signs) {
        // When only blanks are left the search gives npos, which the minimum turns into the
        // remaining length.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        if (_rest.empty() || signs.find(_rest.front()) == std::string_view::npos)
            return 0;
        const char sign = _rest.front();
        _rest.remove_prefix(1);
        return sign;
    }

    void require(bool isWellFormed) const {
        if (!isWellFormed)
            throw platform::Error(fmt::format("malformed expression \"{}\"", _text));
    }

    std::string_view _text;
    std::string_view _rest;
    const Scope& _scope;
};

} // namespace

const std::string& Scope::value(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end())
        throw platform::Error(fmt::format("unknown value \"{}\"", name));
    return found->second;
}

double Scope::evaluate(std::string_view expression) const {
    return Arithmetic(expression, *this).result();
}

std::string Scope::substitute(std::string_view text) const {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            throw platform::Error(fmt::format("unclosed brace in \"{}\"", text));
        const std::string_view expression = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        // A named value goes in unchanged and is not scanned for braces again, so it need not be a
        // number. A result is written with up to six significant digits: 10 / 4 gives 2.5, and 1 /
        // 3 gives 0.333333.
        result +=
            _values.contains(expression) ? value(expression) : fmt::format("{:g}", evaluate(expression));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so "3px" is refused because its end
    // was not reached.
    if (status != std::errc() || end != text.data() + text.size())
        throw platform::Error(fmt::format("\"{}\" is not a number", text));
    return number;
}

} // namespace baker

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace baker {

// The named values that a source can use at one place. In a text, "{tone}" stands for a value and
// "{width / 2 - 4}" for the result of arithmetic (+ - * / and brackets) on numbers and values.
class Scope {
public:
    void set(const std::string& name, std::string value) { _values[name] = std::move(value); }

    // Each throws for an unknown name or a malformed expression.
    const std::string& value(std::string_view name) const;
    double evaluate(std::string_view expression) const;
    std::string substitute(std::string_view text) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

// Throws unless the whole text is a decimal number.
double parseNumber(std::string_view text);

} // namespace baker

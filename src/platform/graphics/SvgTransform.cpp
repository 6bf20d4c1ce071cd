/*
 * Turns the text of an SVG transform list into one Matrix. parseSvgTransform cuts off one step at
 * a time, parseNumbers reads what stands between its brackets, and makeStep builds the matrix that
 * is joined to the result so far. A step that cannot be used ends in fail(), so the caller gets a
 * whole matrix or an Error.
 */
#include "platform/graphics/SvgTransform.h"

#include "platform/runtime/Error.h"

#include <algorithm>
#include <charconv>
#include <numbers>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view SEPARATORS = " \t\r\n,";

[[noreturn]] void fail() {
    throw Error("Malformed SVG transform.");
}

// Returns whether anything is left.
bool skipSeparators(std::string_view& text) {
    // When only separators are left the search gives npos, which min turns into the full length.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(SEPARATORS)));
    return !text.empty();
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    while (skipSeparators(text)) {
        // from_chars accepts a minus sign but no plus sign, so a plus is stepped over.
        const char* start = text.data() + (text.front() == '+' ? 1 : 0);
        double number = 0;
        const auto [end, error] = std::from_chars(start, text.data() + text.size(), number);
        // from_chars also reads "inf" and "nan", which must not get into a matrix.
        if (error != std::errc() || !std::isfinite(number))
            fail();
        numbers.push_back(number);
        // Goes on where the number ended, separator or not: "10-5" gives 10 and -5.
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Matrix makeStep(std::string_view name, const std::vector<double>& n) {
    const std::size_t count = n.size();
    if (name == "matrix" && count == 6)
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation(n[0], count == 2 ? n[1] : 0);
    // A single number is both front and back, so it scales both axes alike.
    if (name == "scale" && (count == 1 || count == 2))
        return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && (count == 1 || count == 3)) {
        const Matrix toPivot = count == 3 ? Matrix::translation(n[1], n[2]) : Matrix{};
        // Moves the pivot to the origin, turns, and moves it back; without a pivot both moves
        // change nothing.
        return toPivot.inverted().then(Matrix::rotation(radians(n[0]))).then(toPivot);
    }
    if (name == "skewX" && count == 1)
        return {.c = std::tan(radians(n[0]))};
    if (name == "skewY" && count == 1)
        return {.b = std::tan(radians(n[0]))};
    fail();
}

} // namespace

// "translate(10 20) scale(2)" takes the point (1, 1) first to (2, 2) and then to (12, 22). An
// empty text gives the default Matrix.
Matrix parseSvgTransform(std::string_view text) {
    Matrix result;
    while (skipSeparators(text)) {
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')', open);
        // Without an opening bracket the search for the closing one starts at npos and fails too,
        // so one test covers both.
        if (close == std::string_view::npos)
            fail();
        const std::string_view name = text.substr(0, std::min(open, text.find_first_of(SEPARATORS)));
        // The last step of the list applies first.
        result = makeStep(name, parseNumbers(text.substr(open + 1, close - open - 1))).then(result);
        text.remove_prefix(close + 1);
    }
    return result;
}

} // namespace platform

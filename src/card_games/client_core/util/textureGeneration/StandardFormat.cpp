/*
 * Lays out the classic card front as a list of marks, each a piece's name with its placement in
 * card units. Every face gets its value and suit in two opposite corners. The ten lowest values
 * then take pips from a table of positions, and the three above them a court figure. `frontFaceOf`
 * turns the finished list into the recipe.
 */
#include "card_games/client_core/util/textureGeneration/StandardFormat.h"

#include <array>
#include <numbers>

namespace qrn::card_games::client_core {

using platform::Matrix;

namespace {

constexpr double UP = 0;
constexpr double DOWN = std::numbers::pi;

Matrix placement(double x, double y, double rotation, double scale) {
    return FaceFormat::composeMatrix(x, y, rotation, scale, scale);
}

// Each bottom placement is the top one turned half round about the card's centre: both offsets
// change sign and the rotation is DOWN. Change them in pairs, or the card no longer reads the same
// either way up.
const Matrix VALUE_PLACEMENT_TOP = placement(-0.65, -0.75, UP, 0.375);
const Matrix VALUE_PLACEMENT_BOTTOM = placement(0.65, 0.75, DOWN, 0.375);
const Matrix SUIT_PLACEMENT_TOP = placement(-0.65, -0.475, UP, 0.2125);
const Matrix SUIT_PLACEMENT_BOTTOM = placement(0.65, 0.475, DOWN, 0.2125);
const Matrix FACE_PLACEMENT = placement(0, 0, UP, 1.7);

// In order of value from 10 on, because the index is the value less the number of pip rows.
constexpr std::array FACE_CARD_NAMES{"jack", "queen", "king"};

// Centred on the card: x runs from -0.25 to 0.25 and y from -0.425 to 0.425.
constexpr platform::Rectangle PIP_BOX{-0.25, -0.425, 0.5, 0.85};
constexpr double PIP_SCALE = 0.23;
constexpr double ACE_PIP_SCALE = 0.6;

// A place in the pip box, as shares of its width and height. The pips of the lower half hang upside down.
struct Pip {
    double across;
    double down;
};
constexpr double L = 0;
constexpr double C = 0.5;
constexpr double R = 1;
constexpr double MID = 0.5;

// From the ace to the ten.
const std::vector<std::vector<Pip>> PIP_PLACEMENTS{
    {{C, MID}},
    {{C, 0.3}, {C, 0.7}},
    {{C, 0.2}, {C, MID}, {C, 0.8}},
    {{L, 0.2}, {R, 0.2}, {L, 0.8}, {R, 0.8}},
    {{L, 0.2}, {R, 0.2}, {L, 0.8}, {R, 0.8}, {C, MID}},
    {{L, 0.1}, {R, 0.1}, {L, MID}, {R, MID}, {L, 0.9}, {R, 0.9}},
    {{L, 0.05}, {R, 0.05}, {L, MID}, {R, MID}, {L, 0.95}, {R, 0.95}, {C, 0.3}},
    {{L, 0.1}, {R, 0.1}, {L, MID}, {R, MID}, {L, 0.9}, {R, 0.9}, {C, 0.3}, {C, 0.7}},
    {{L, 0}, {R, 0}, {L, 0.31}, {R, 0.31}, {L, 0.69}, {R, 0.69}, {L, 1}, {R, 1}, {C, MID}},
    {{L, 0}, {R, 0}, {L, 0.35}, {R, 0.35}, {L, 0.65}, {R, 0.65}, {L, 1}, {R, 1}, {C, 0.175}, {C, 0.825}},
};

// For the four's pip {R, 0.8}, x is -0.25 + 0.5 * 1 = 0.25 and y is -0.425 + 0.85 * 0.8 = 0.255,
// and it hangs upside down. A pip exactly at MID stays upright.
Matrix pipPlacement(const Pip& pip, double scale) {
    return placement(PIP_BOX.x + PIP_BOX.width * pip.across, PIP_BOX.y + PIP_BOX.height * pip.down,
                     pip.down > MID ? DOWN : UP, scale);
}

} // namespace

GeneratedCardFaceFormat StandardFormat::generatedFrontFace(int value, int suit, const DeckParams&) {
    std::vector<Mark> marks{
        {valuePiece(value, suit), VALUE_PLACEMENT_TOP},
        {valuePiece(value, suit), VALUE_PLACEMENT_BOTTOM},
        {suitPiece(suit), SUIT_PLACEMENT_TOP},
        {suitPiece(suit), SUIT_PLACEMENT_BOTTOM},
    };
    if (value < std::ssize(PIP_PLACEMENTS)) {
        for (const Pip& pip : PIP_PLACEMENTS.at(value))
            marks.push_back({suitPiece(suit), pipPlacement(pip, value == 0 ? ACE_PIP_SCALE : PIP_SCALE)});
    } else {
        // Value 11 gives index 11 - 10 = 1, "queen", and with suit 2 the piece "queen_2". Above
        // 12, `at` throws.
        const std::string figure = FACE_CARD_NAMES.at(value - PIP_PLACEMENTS.size());
        marks.push_back({figure + "_" + std::to_string(suit), FACE_PLACEMENT});
    }
    return frontFaceOf(marks);
}

} // namespace qrn::card_games::client_core

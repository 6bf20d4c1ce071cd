#pragma once

#include "card_games/client_core/util/textureGeneration/RenderScript.h"

namespace qrn::card_games::client_core {

struct DeckParams;

// The recipe of one face.
struct GeneratedCardFaceFormat {
    RenderScript renderScript;
};

// The recipes of a deck by face index: suit * 13 + value for the cards, then the back.
class GeneratedDeckFormat {
public:
    // One buffer receives the face and one its outline.
    static constexpr int BUFFER_COUNT = 2;

    // In the format that the parameters name; one that is unknown is traced and taken as "simplified".
    static GeneratedDeckFormat forStyle(const DeckParams& params);

    explicit GeneratedDeckFormat(int faceCount) : _faces(faceCount) {}

    int faceCount() const { return static_cast<int>(_faces.size()); }
    int bufferCount() const { return BUFFER_COUNT; }
    const GeneratedCardFaceFormat& getCardFormat(int index) const { return _faces.at(index); }
    void setCardFormat(int index, GeneratedCardFaceFormat format) { _faces.at(index) = std::move(format); }

private:
    std::vector<GeneratedCardFaceFormat> _faces;
};

} // namespace qrn::card_games::client_core

#pragma once

#include "card_games/client_core/util/textureGeneration/DeckLayout.h"
#include "card_games/client_core/util/textureGeneration/DeckStyle.h"

#include <functional>
#include <memory>

namespace qrn::card_games::client_core {

class DeckBase;

using DeckCallback = std::function<void(const std::shared_ptr<DeckBase>&)>;

// A deck style, and the way to build its deck. The deck manager owns the definitions.
class DeckDefinition {
public:
    DeckDefinition(std::string key, std::string name, DeckParams params)
        : _key(std::move(key)), _name(std::move(name)), _params(std::move(params)) {}
    virtual ~DeckDefinition() = default;

    const std::string& key() const { return _key; }
    const std::string& name() const { return _name; }
    const DeckParams& params() const { return _params; }
    const std::string& previewName() const { return _params.preview; }
    int faceCount() const {
        return _params.faceCount != 0 ? _params.faceCount : DeckParams::DEFAULT_FACE_COUNT;
    }
    double aspectRatio() const { return _params.aspectRatio; }

    // Where the faces lie on the sheets at the deck manager's present card size.
    DeckLayout layout() const;

    // Calls back once, now or later: with the deck, or with none when it cannot be built.
    virtual void createDeck(DeckCallback callback) const = 0;

private:
    std::string _key;
    std::string _name;
    DeckParams _params;
};

} // namespace qrn::card_games::client_core

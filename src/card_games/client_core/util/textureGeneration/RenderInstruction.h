#pragma once

#include "platform/graphics/Matrix.h"

#include <string>

namespace qrn::card_games::client_core {

// One step of a render script. It changes the scratch buffer `layer`.
struct RenderInstruction {
    enum class Code {
        NONE,
        CLEAR,
        COPY,        // replaces it with `sourceLayer`
        DRAW,        // lays `sourceLayer` over it
        MASK,        // gives it the alpha of `sourceLayer`
        DRAW_SAMPLE, // lays a piece over it
    };

    Code instruction = Code::NONE;
    int layer = 0;
    int sourceLayer = 0;
    std::string assetKey = {};
    int assetVariant = 0;
    // The piece's placement in card units: -1 to 1 from edge to edge, both across and down.
    platform::Matrix transform = {};
    // Whether the piece keeps its proportions instead of taking on those of the card.
    bool correctAspectRatio = false;

    static RenderInstruction clear(int layer) { return {Code::CLEAR, layer}; }
    static RenderInstruction copy(int from, int to = 0) { return {Code::COPY, to, from}; }
    static RenderInstruction draw(int from, int to = 0) { return {Code::DRAW, to, from}; }
    static RenderInstruction mask(int from, int to = 0) { return {Code::MASK, to, from}; }
    static RenderInstruction drawSample(std::string assetKey, int assetVariant = 0,
                                        const platform::Matrix& transform = {},
                                        bool correctAspectRatio = false, int to = 0) {
        return {Code::DRAW_SAMPLE, to, 0, std::move(assetKey), assetVariant, transform, correctAspectRatio};
    }
};

} // namespace qrn::card_games::client_core

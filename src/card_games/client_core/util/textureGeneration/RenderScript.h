#pragma once

#include "card_games/client_core/util/textureGeneration/RenderInstruction.h"

#include <vector>

namespace qrn::card_games::client_core {

class RenderStack;
class SampleCollection;
class ScratchBuffer;

// The steps that make one picture from pieces. It is built once and may be rendered any number of times.
class RenderScript {
public:
    int bufferCount() const { return _bufferCount; }
    void setBufferCount(int count) { _bufferCount = count; }

    const std::vector<RenderInstruction>& instructions() const { return _instructions; }
    void pushInstruction(RenderInstruction instruction) { _instructions.push_back(std::move(instruction)); }

    // Leaves the result in buffer 0. A piece that the collection lacks is traced and skipped.
    void render(ScratchBuffer& buffer, RenderStack* renderStack = nullptr,
                const SampleCollection* sampleCollection = nullptr) const;

private:
    int _bufferCount = 1;
    std::vector<RenderInstruction> _instructions;
};

} // namespace qrn::card_games::client_core

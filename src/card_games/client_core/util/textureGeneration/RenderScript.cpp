/*
 * Runs a script's steps in order on a set of scratch buffers. Rendering first clears the buffers
 * and puts the change from card units to pixels on the transform stack. Each step then works on
 * whole buffers, or looks up a piece and draws it under its own placement. Steps see what earlier
 * ones left in the buffers, so their order matters.
 */
#include "card_games/client_core/util/textureGeneration/RenderScript.h"

#include "card_games/client_core/util/textureGeneration/RenderStack.h"
#include "card_games/client_core/util/textureGeneration/SampleCollection.h"
#include "card_games/client_core/util/textureGeneration/ScratchBuffer.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

using platform::Matrix;

namespace {

void drawSample(const RenderInstruction& step, ScratchBuffer& buffer, RenderStack& stack,
                const SampleCollection* samples) {
    const SampleBase* sample = samples ? samples->sample(step.assetKey, step.assetVariant) : nullptr;
    if (!sample) {
        platform::trace("Sample not found: '{}', variant {}.", step.assetKey, step.assetVariant);
        return;
    }
    // Card units stretch with the card. On one of 100 by 140 a unit is 50 pixels across and 70
    // down; scaling x by 140 / 100 = 1.4 makes it 70 both ways.
    const double aspect = step.correctAspectRatio ? buffer.area().height / buffer.area().width : 1;
    // The correction comes ahead of the step's placement, so it scales the piece but not its
    // offset.
    const RenderStack::Scope placed(stack, Matrix::scaling(aspect, 1).then(step.transform));
    sample->writeTo(buffer.buffer(step.layer), stack);
}

void run(const RenderInstruction& step, ScratchBuffer& buffer, RenderStack& stack,
         const SampleCollection* samples) {
    using enum RenderInstruction::Code;
    switch (step.instruction) {
    case NONE:
        return;
    case CLEAR:
        return buffer.clearAt(step.layer);
    case COPY:
        return buffer.copy(step.sourceLayer, step.layer);
    case DRAW:
        return buffer.draw(step.sourceLayer, step.layer);
    case MASK:
        return buffer.applyMask(step.sourceLayer, step.layer);
    case DRAW_SAMPLE:
        return drawSample(step, buffer, stack, samples);
    }
}

} // namespace

void RenderScript::render(ScratchBuffer& buffer, RenderStack* renderStack,
                          const SampleCollection* sampleCollection) const {
    if (buffer.count() < _bufferCount)
        throw platform::Error("Not enough buffers for script.");
    // The recursive call stays in this block because the local stack must outlive the render.
    if (!renderStack) {
        RenderStack ownStack;
        return render(buffer, &ownStack, sampleCollection);
    }
    buffer.clear();
    const platform::Point half = buffer.area().center();
    // On a card of 100 by 140, (-1, -1) lands on (0, 0) and (1, 1) on (100, 140). The scope takes
    // the transform off again even when a step throws, so a shared stack is ready for the next
    // face.
    const RenderStack::Scope cardUnits(
        *renderStack, Matrix::scaling(half.x, half.y).then(Matrix::translation(half.x, half.y)));
    for (const RenderInstruction& step : _instructions)
        run(step, buffer, *renderStack, sampleCollection);
}

} // namespace qrn::card_games::client_core

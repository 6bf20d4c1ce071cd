#pragma once

#include "card_games/client_core/util/textureGeneration/TransformStack.h"

namespace qrn::card_games::client_core {

// The state carried through a render. Whoever renders many faces keeps one for them all.
class RenderStack {
public:
    // Applies a transform ahead of the stack's own for as long as it lives.
    class Scope {
    public:
        Scope(RenderStack& stack, const platform::Matrix& first) : _transforms(stack._transforms) {
            _transforms.pushCopy();
            _transforms.preApply(first);
        }
        ~Scope() { _transforms.popMatrix(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TransformStack& _transforms;
    };

    const platform::Matrix& transform() const { return _transforms.transform(); }
    TransformStack& transformStack() { return _transforms; }

private:
    TransformStack _transforms;
};

} // namespace qrn::card_games::client_core

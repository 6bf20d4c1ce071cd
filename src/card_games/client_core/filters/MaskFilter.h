#pragma once

#include "platform/display/FilterContext.h"
#include "platform/display/FragmentFilter.h"

#include <memory>

namespace platform {
class DisplayObject;
}

namespace qrn::card_games::client_core {

// Multiplies every pixel of its target, alpha included, by a picture stretched over the target: a white
// shape becomes a cut-out of the picture. The caller attaches it to the target, which then owns it.
class MaskFilter : public platform::FragmentFilter {
public:
    enum MaskType { TEXTURE_MASK };

    // Without a texture the target shows unchanged.
    MaskFilter(const std::shared_ptr<platform::DisplayObject>& target, MaskType maskType,
               std::shared_ptr<platform::Texture> maskTexture = nullptr);

    std::shared_ptr<platform::DisplayObject> target() const { return _target.lock(); }
    void setTarget(const std::shared_ptr<platform::DisplayObject>& target) { _target = target; }
    MaskType maskType() const { return _maskType; }

protected:
    void createPrograms(platform::FilterContext& context) override;
    void activate(int pass, platform::FilterContext& context, const platform::Texture& texture) override;
    void deactivate(int pass, platform::FilterContext& context, const platform::Texture& texture) override;

private:
    platform::QuadVertexBuffer maskCoordinates(const platform::Texture& passTexture) const;

    std::weak_ptr<platform::DisplayObject> _target;
    MaskType _maskType;
    std::shared_ptr<platform::Texture> _mask;
    std::shared_ptr<platform::Program> _program;
};

} // namespace qrn::card_games::client_core

#pragma once

#include "platform/display/BlurFilter.h"

#include <cstdint>

namespace platform {

// A halo of one colour behind the object: its blurred silhouette.
class GlowFilter : public BlurFilter {
public:
    GlowFilter(std::uint32_t color, double alpha, double blur);

    std::uint32_t color() const { return _color; }

protected:
    void activate(int pass, FilterContext& context, const Texture& texture) override;

private:
    std::uint32_t _color;
    double _alpha;
};

} // namespace platform

#pragma once

#include "platform/display/FragmentFilter.h"

#include <vector>

namespace platform {

// A Gaussian blur; its strength is the standard deviation in pixels.
class BlurFilter : public FragmentFilter {
public:
    // As much as one pass in each direction gives.
    static constexpr double DEFAULT_BLUR = 1.6;

    explicit BlurFilter(double blur = DEFAULT_BLUR) : BlurFilter(blur, Mode::REPLACE) {}

protected:
    BlurFilter(double blur, Mode mode);

    void createPrograms(FilterContext& context) override;
    void activate(int pass, FilterContext& context, const Texture& texture) override;

private:
    std::vector<double> _strides;
    std::shared_ptr<Program> _program;
};

} // namespace platform

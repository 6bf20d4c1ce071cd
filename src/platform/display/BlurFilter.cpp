#include "platform/display/BlurFilter.h"

#include "platform/display/Texture.h"

namespace platform {

namespace {

constexpr const char* PROGRAM_NAME = "filter_blur";

constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 texCoords;
uniform mat4 projection;
varying vec2 uv;
void main() {
    uv = texCoords;
    gl_Position = projection * vec4(position, 0.0, 1.0);
})";

// Nine texels in five samples. The result is the blurred picture, or a halo in its shape, which is made
// twice as dense so that it has its full strength at the object's edge.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D texture0;
uniform vec2 stride;
uniform float picture;
uniform vec4 halo;
varying vec2 uv;
vec4 pairAt(float distance) {
    return texture2D(texture0, uv + stride * distance) + texture2D(texture0, uv - stride * distance);
}
void main() {
    vec4 sum = texture2D(texture0, uv) * 0.227027 + pairAt(1.384615) * 0.316216 + pairAt(3.230769) * 0.070270;
    gl_FragColor = sum * picture + halo * min(1.0, 2.0 * sum.a);
})";

// Of one pass with a stride of one pixel.
constexpr double PASS_VARIANCE = 2.68;
// With longer strides the samples would show as copies.
constexpr double FIRST_STRIDE = 1;
constexpr double STRIDE_GROWTH = 2.25;
// Standard deviations beyond which nothing is visible.
constexpr double REACH = 3;

// Variances add up, and each pair of passes smooths the way for a longer stride in the next.
std::vector<double> stridesFor(double blur) {
    std::vector<double> strides;
    double missing = blur * blur / PASS_VARIANCE;
    for (double longest = FIRST_STRIDE; missing > longest * longest; longest *= STRIDE_GROWTH) {
        strides.push_back(longest);
        missing -= longest * longest;
    }
    strides.push_back(std::sqrt(missing));
    return strides;
}

} // namespace

BlurFilter::BlurFilter(double blur, Mode mode)
    : FragmentFilter(2 * static_cast<int>(stridesFor(blur).size()), std::ceil(REACH * blur), mode),
      _strides(stridesFor(blur)) {}

void BlurFilter::createPrograms(FilterContext& context) {
    _program = context.getProgram(PROGRAM_NAME);
    if (!_program)
        _program = context.registerProgram(PROGRAM_NAME, VERTEX_SHADER, FRAGMENT_SHADER);
}

void BlurFilter::activate(int pass, FilterContext& context, const Texture& texture) {
    const double stride = _strides[static_cast<std::size_t>(pass / 2)];
    const bool isHorizontal = pass % 2 == 0;
    context.setProgram(*_program);
    context.setUniform("stride", {isHorizontal ? stride / texture.width() : 0,
                                  isHorizontal ? 0 : stride / texture.height()});
    context.setUniform("picture", {1});
    context.setUniform("halo", {0, 0, 0, 0});
}

} // namespace platform

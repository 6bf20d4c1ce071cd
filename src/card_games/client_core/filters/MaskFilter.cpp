/*
 * Draws a target through a shader that multiplies its pixels by those of a mask texture.
 * createPrograms finds or registers the shader, activate binds the mask, its edges and its
 * coordinates for a pass, and deactivate unbinds the mask again. The target is held weakly and
 * measured at each activation, so the mask follows a change of scale.
 */
#include "card_games/client_core/filters/MaskFilter.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/graphics/Picture.h"

namespace qrn::card_games::client_core {

using namespace platform;

namespace {

constexpr const char* PROGRAM_NAME = "filter_mask_texture";
constexpr int MASK_ATTRIBUTE = 2;
constexpr int MASK_SAMPLER = 1;

constexpr const char* VERTEX_SHADER = R"(
uniform mat4 projection;
attribute vec2 position;
attribute vec2 texCoords;
attribute vec2 extra;
varying vec2 passCoords;
varying vec2 maskCoords;

void main() {
    gl_Position = projection * vec4(position, 0., 1.);
    passCoords = texCoords;
    maskCoords = extra;
})";

// The mask may lie on an atlas, so the shader itself clamps to its edges.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D texture0;
uniform sampler2D texture1;
uniform vec4 maskEdges;
varying vec2 passCoords;
varying vec2 maskCoords;

void main() {
    vec4 mask = texture2D(texture1, clamp(maskCoords, maskEdges.xy, maskEdges.zw));
    gl_FragColor = texture2D(texture0, passCoords) * mask;
})";

} // namespace

// Without a texture, one opaque white pixel serves as the mask: multiplying by 1 changes nothing,
// and the other methods need no null check.
MaskFilter::MaskFilter(const std::shared_ptr<DisplayObject>& target, MaskType maskType,
                       std::shared_ptr<Texture> maskTexture)
    : _target(target),
      _maskType(maskType),
      _mask(maskTexture ? std::move(maskTexture) : Texture::fromPicture(Picture(1, 1, 0xFFFFFFFF))) {}

void MaskFilter::createPrograms(FilterContext& context) {
    // Programs are looked up by name, so filters in the same context share one instead of
    // compiling their own.
    _program = context.getProgram(PROGRAM_NAME);
    if (!_program)
        _program = context.registerProgram(PROGRAM_NAME, VERTEX_SHADER, FRAGMENT_SHADER);
}

void MaskFilter::activate(int, FilterContext& context, const Texture& texture) {
    // The edges lie half a pixel inside the mask, so that smoothing does not blend in a neighbour
    // from the atlas. A region 100 wide gives 0.005 to 0.995, which is then mapped to the atlas.
    const Point halfPixel{0.5 / _mask->region().width, 0.5 / _mask->region().height};
    const Point first = _mask->mapCoordinates(halfPixel);
    const Point last = _mask->mapCoordinates(Point{1, 1} - halfPixel);
    context.setProgram(*_program);
    context.setUniform("maskEdges", {first.x, first.y, last.x, last.y});
    context.setVertexBufferAt(MASK_ATTRIBUTE, maskCoordinates(texture));
    context.setTextureAt(MASK_SAMPLER, _mask.get());
}

void MaskFilter::deactivate(int, FilterContext& context, const Texture&) {
    context.setTextureAt(MASK_SAMPLER, nullptr);
}

// The pass texture may be larger than the target; the mask spans the target alone.
QuadVertexBuffer MaskFilter::maskCoordinates(const Texture& passTexture) const {
    // This spans the whole pass texture. It stays so when the target is gone or has no size, which
    // also avoids a division by zero.
    Point reach{1, 1};
    if (const auto masked = target()) {
        const Rectangle size =
            Matrix::scaling(masked->scaleX(), masked->scaleY()).transformBounds(masked->localBounds());
        // A pass texture 256 wide over a target 200 wide gives a reach of 1.28, so the mask ends
        // at the target's edge and the shader clamps the rest.
        if (!size.isEmpty())
            reach = {passTexture.width() / size.width, passTexture.height() / size.height};
    }
    return {_mask->mapCoordinates({0, 0}), _mask->mapCoordinates({reach.x, 0}),
            _mask->mapCoordinates({0, reach.y}), _mask->mapCoordinates(reach)};
}

} // namespace qrn::card_games::client_core

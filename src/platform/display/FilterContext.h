#pragma once

#include "platform/graphics/Point.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

namespace platform {

class Program;
class Texture;

// Two numbers for each corner of the filter's quad: top-left, top-right, bottom-left, bottom-right.
using QuadVertexBuffer = std::array<Point, 4>;

// What a fragment filter may do with the GPU. Programs are written in GLSL ES 1.00 with these names:
//   attribute vec2 position;   attribute 0, to be multiplied as vec4(position, 0., 1.) by
//   uniform mat4 projection;
//   attribute vec2 texCoords;  attribute 1, from (0, 0) to (1, 1) over the pass texture
//   attribute vec2 extra;      attribute 2, see setVertexBufferAt()
//   uniform sampler2D texture0, texture1;  the pass texture, and see setTextureAt()
// Fragment shaders get a default precision. Colours are premultiplied by their alpha; textures are sampled
// linearly, without mipmaps, and clamped at their edges.
class FilterContext {
public:
    // Null when no program of that name is registered with the present GPU context.
    virtual std::shared_ptr<Program> getProgram(const std::string& name) const = 0;
    // Throws an Error with the compiler's message when a shader is faulty.
    virtual std::shared_ptr<Program> registerProgram(const std::string& name, const std::string& vertexShader,
                                                     const std::string& fragmentShader) = 0;

    virtual void setProgram(const Program& program) = 0;
    // A float, vec2, vec3 or vec4 of the program that is set.
    virtual void setUniform(const std::string& name, std::initializer_list<double> values) = 0;
    // Binds the whole GPU picture that the texture lies on (see Texture::mapCoordinates); null unbinds.
    virtual void setTextureAt(int sampler, const Texture* texture) = 0;
    // For the coming pass only.
    virtual void setVertexBufferAt(int attribute, const QuadVertexBuffer& buffer) = 0;

protected:
    ~FilterContext() = default;
};

} // namespace platform

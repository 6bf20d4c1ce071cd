/*
 * Gathers quads of equal material and draws each run of them with one GL call. add() collects
 * until the material changes or the batch is full; flush() picks the program, sets GL's state and
 * draws. fillTarget() leaves the collected quads alone and draws a single quad over the whole
 * target. Projection and clip both follow from the target, so setTarget() comes before any
 * drawing, and quads meant for the old target have to be flushed before it changes.
 */
#include "platform/display/render/QuadBatch.h"

#include "platform/display/render/Gpu.h"
#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/Program.h"

#include <GLES2/gl2.h>

#include <utility>

namespace platform {

namespace {

// Keeps every vertex within reach of a 16-bit index.
constexpr std::size_t MAX_QUADS = 4096;
// Two triangles that share the diagonal from top-right to bottom-left.
constexpr std::array<std::size_t, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 texCoords;
attribute vec4 extra;
uniform mat4 projection;
varying vec2 uv;
varying vec4 color;
void main() {
    uv = texCoords;
    color = extra;
    gl_Position = projection * vec4(position, 0.0, 1.0);
})";

struct Shading {
    const char* name;
    const char* fragmentShader;
};

constexpr Shading SOLID{"quad_solid", R"(
varying vec4 color;
void main() { gl_FragColor = color; })"};

// The bias leans towards the larger mipmap, without which reduced pictures look soft.
constexpr Shading TEXTURED{"quad_textured", R"(
uniform sampler2D texture0;
varying vec2 uv;
varying vec4 color;
void main() { gl_FragColor = texture2D(texture0, uv, -0.5) * color; })"};

constexpr Shading COPY{"quad_copy", R"(
uniform sampler2D texture0;
varying vec2 uv;
void main() { gl_FragColor = texture2D(texture0, uv); })"};

// Bytes are normalized, so that a colour value of 255 reaches the shader as 1.0; floats pass
// unchanged.
void setAttribute(Program::Attribute attribute, GLint size, GLenum type, GLsizei stride, const void* first) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, stride, first);
}

void setBlending(bool blends) {
    (blends ? glEnable : glDisable)(GL_BLEND);
}

} // namespace

// The pattern is the same for every batch, so it is built once at full length. Quad 1 gets 4, 5,
// 6, 5, 7, 6, and the highest index is 4 * 4095 + 3 = 16383.
QuadBatch::QuadBatch(Gpu& gpu) : _gpu(gpu) {
    for (std::size_t quad = 0; quad < MAX_QUADS; ++quad)
        for (const std::size_t corner : QUAD_INDICES)
            _indices.push_back(static_cast<std::uint16_t>(4 * quad + corner));
}

void QuadBatch::setTarget(const RenderTarget& target) {
    _quads.clear();
    _target = target;
    _gpu.bindTarget(target.texture);
    glViewport(0, 0, static_cast<GLsizei>(target.area.width), static_cast<GLsizei>(target.area.height));
}

void QuadBatch::clear(const Rectangle& area, const Color& color) {
    const auto channel = [&color](std::size_t index) { return static_cast<GLfloat>(color[index]) / 255; };
    // glClear heeds the scissor box, which is what limits it to the area. It acts at once, ahead
    // of quads that still wait in the batch.
    setClip(area);
    glClearColor(channel(0), channel(1), channel(2), channel(3));
    glClear(GL_COLOR_BUFFER_BIT);
}

void QuadBatch::add(const Material& material, const Corners& corners) {
    // The flush draws with the old material, so the new one is stored only afterwards.
    if (material != _material || _quads.size() == MAX_QUADS) {
        flush();
        _material = material;
    }
    _quads.push_back(corners);
}

void QuadBatch::flush() {
    if (_quads.empty())
        return;
    const Program& program = programFor(_material);
    program.use();
    if (_material.texture != nullptr)
        _material.texture->bind(0, _material.sampling);
    setBlending(_material.blends);
    setClip(_material.clip);
    // GL gets a pointer into the quads, not a copy, and reads them during the draw call; they may
    // be cleared only after it.
    setAttribute(Program::EXTRA, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), &_quads.front().front().color);
    draw(program, _quads.data(), _quads.size());
    _quads.clear();
}

void QuadBatch::fillTarget(const Program& program, const std::array<Point, 4>& extra) {
    const Rectangle& area = _target.area;
    Corners corners;
    std::array<std::array<GLfloat, 2>, 4> extraFloats{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Follows the order of Corners: i = 2 is left and bottom, so it gets u = 0 and v = 1.
        const bool isRight = i % 2 == 1;
        const bool isBottom = i / 2 == 1;
        corners[i] = {.x = static_cast<float>(isRight ? area.right() : area.left()),
                      .y = static_cast<float>(isBottom ? area.bottom() : area.top()),
                      .u = isRight ? 1.0F : 0.0F,
                      .v = isBottom ? 1.0F : 0.0F};
        extraFloats[i] = {static_cast<GLfloat>(extra[i].x), static_cast<GLfloat>(extra[i].y)};
    }
    setBlending(false);
    setClip(area);
    // Two floats for each vertex, tightly packed; a shader that declares a vec4 reads 0 and 1 for
    // the other two.
    setAttribute(Program::EXTRA, 2, GL_FLOAT, 0, extraFloats.data());
    draw(program, &corners, 1);
}

int QuadBatch::takeDrawCalls() {
    return std::exchange(_drawCalls, 0);
}

const Program& QuadBatch::programFor(const Material& material) {
    const Shading& shading = material.texture == nullptr ? SOLID : material.copies ? COPY : TEXTURED;
    // Each program is built when a material first needs it and found by its name from then on.
    const auto program = _gpu.findProgram(shading.name);
    return program ? *program : *_gpu.registerProgram(shading.name, VERTEX_SHADER, shading.fragmentShader);
}

void QuadBatch::setClip(const Rectangle& clip) const {
    // Such a clip cuts nothing off. Turning the test off also lifts the box that an earlier draw
    // may have left.
    if (clip.contains(_target.area)) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rectangle box = _target.toWindow(clip);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(box.x), static_cast<GLint>(box.y), static_cast<GLsizei>(box.width),
              static_cast<GLsizei>(box.height));
}

void QuadBatch::draw(const Program& program, const Corners* quads, std::size_t count) {
    program.setProjection(_target.projection().data());
    setAttribute(Program::POSITION, 2, GL_FLOAT, sizeof(Vertex), &quads->front().x);
    setAttribute(Program::TEX_COORDS, 2, GL_FLOAT, sizeof(Vertex), &quads->front().u);
    // Three quads use the first 18 of the prepared indices, counted from the first vertex of the
    // quads passed in.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QUAD_INDICES.size()), GL_UNSIGNED_SHORT,
                   _indices.data());
    ++_drawCalls;
}

} // namespace platform

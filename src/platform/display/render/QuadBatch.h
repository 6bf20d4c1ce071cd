#pragma once

#include "platform/display/render/RenderTarget.h"
#include "platform/display/render/Sampling.h"

#include <cstdint>
#include <vector>

namespace platform {

class Gpu;
class Program;

// Collects quads for as long as they can share a draw call, and issues every draw call of the display
// list. The Painter owns it.
class QuadBatch {
public:
    // Red, green, blue and alpha, premultiplied.
    using Color = std::array<std::uint8_t, 4>;

    struct Vertex {
        float x = 0;
        float y = 0;
        float u = 0;
        float v = 0;
        Color color = {};
    };
    // Top-left, top-right, bottom-left, bottom-right.
    using Corners = std::array<Vertex, 4>;

    // What the quads of one draw call have in common.
    struct Material {
        GpuTexture* texture = nullptr;
        Sampling sampling = Sampling::NEAREST;
        // Texels go to the target as they are, with no colour.
        bool copies = false;
        bool blends = true;
        Rectangle clip;

        bool operator==(const Material&) const = default;
    };

    explicit QuadBatch(Gpu& gpu);

    const RenderTarget& target() const { return _target; }
    // Drops the quads that were not flushed.
    void setTarget(const RenderTarget& target);
    void clear(const Rectangle& area, const Color& color);

    // The texture has to live until the next flush.
    void add(const Material& material, const Corners& corners);
    void flush();
    // Replaces the whole target with one quad drawn by a program that is in use and has its textures.
    void fillTarget(const Program& program, const std::array<Point, 4>& extra);

    // The draw calls since the last time that this was asked.
    int takeDrawCalls();

private:
    const Program& programFor(const Material& material);
    void setClip(const Rectangle& clip) const;
    void draw(const Program& program, const Corners* quads, std::size_t count);

    Gpu& _gpu;
    RenderTarget _target;
    Material _material;
    std::vector<Corners> _quads;
    std::vector<std::uint16_t> _indices;
    int _drawCalls = 0;
};

} // namespace platform

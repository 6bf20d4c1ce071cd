#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/render/QuadBatch.h"
#include "platform/graphics/Matrix.h"

#include <functional>

namespace platform {

class Texture;

// What display objects draw with. It carries the transform, alpha, blend mode and clip that an object
// inherits, and turns rectangles into the quads of its batch. The display engine owns it.
class Painter {
public:
    struct State {
        // To the pixels of the screen.
        Matrix matrix;
        double alpha = 1;
        bool usesMipmaps = true;
        BlendMode blendMode = BlendMode::NORMAL;
        // In whole pixels of the screen.
        Rectangle clip;
    };

    // Puts the state back when it goes.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _painter._state = _saved; }

    private:
        Painter& _painter;
        State _saved;
    };

    enum class Edges {
        // A picture on its own: smoothed where they are slanted.
        SMOOTH,
        // A piece among others: on whole pixels, so that no seam shows.
        JOINED,
        // The texture fades out by itself.
        PLAIN,
    };

    explicit Painter(Gpu& gpu) : _gpu(gpu), _batch(gpu) {}

    // Clears the screen to black and the viewport to the colour.
    void beginFrame(const Rectangle& screen, const Rectangle& viewport, std::uint32_t color);
    void endFrame();
    int drawCalls() const { return _drawCalls; }

    const State& state() const { return _state; }
    // The pixels that one unit covers along each of the local axes.
    Point pixelsPerUnit() const;
    void transformBy(const Matrix& matrix) { _state.matrix = matrix.then(_state.matrix); }
    void fadeBy(double alpha) { _state.alpha *= alpha; }
    // What is drawn from here on uses no mipmaps, however small that is.
    void forgoMipmaps() { _state.usesMipmaps = false; }
    void blendWith(BlendMode mode);
    void clipTo(const Rectangle& area);
    // False when nothing of the area would be seen.
    bool reaches(const Rectangle& area) const;

    void fillRectangle(const Rectangle& area, std::uint32_t color);
    void drawTexture(const Texture& texture, const Rectangle& area, std::uint32_t color,
                     Edges edges = Edges::SMOOTH);
    // The part is in pixels, from the texture's top-left corner.
    void drawTexturePart(const Texture& texture, const Rectangle& part, const Rectangle& area,
                         std::uint32_t color, Edges edges);

    // Clears the target's texture and sends what `draw` draws there, opaque and unclipped.
    void drawInto(const RenderTarget& target, const std::function<void()>& draw);
    // Draws such a texture with its corner on a pixel of the screen; the transform does not apply.
    void drawRendered(GpuTexture& texture, Point corner);

    Gpu& gpu() { return _gpu; }
    QuadBatch& batch() { return _batch; }
    const Rectangle& viewport() const { return _viewport; }

private:
    QuadBatch::Material materialFor(GpuTexture* texture, Sampling sampling = Sampling::NEAREST) const;
    QuadBatch::Color vertexColor(std::uint32_t color) const;
    void addQuad(const QuadBatch::Material& material, const Rectangle& area, const Rectangle& coordinates,
                 std::uint32_t color, Edges edges);

    Gpu& _gpu;
    QuadBatch _batch;
    State _state;
    Rectangle _viewport;
    int _drawCalls = 0;
};

} // namespace platform

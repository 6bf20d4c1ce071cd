#pragma once

#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace platform {

class Gpu;
class Painter;
class Picture;
class StatsOverlay;
class TouchProcessor;

// The host's framebuffer, and the area of it that the stage may use; the rest is drawn black.
// All in pixels from the top-left corner.
struct Surface {
    int width = 0;
    int height = 0;
    Rectangle stageArea;

    bool operator==(const Surface&) const = default;
};

struct RenderStats {
    std::uint64_t frames = 0; // drawn since the engine was made
    int drawCalls = 0;        // of the last frame
    int textures = 0;         // on the GPU now, kept filter results included
    std::size_t textureBytes = 0;
};

// Owns the stage, the root sprite, the main animation clock and the renderer. The application makes the
// one engine once the host has a current OpenGL ES 2 context, and that context has to outlive it.
// The host then drives it: pointer input as it comes, and in every frame advanceTime() and, if
// needsRender(), render() and a swap of the buffers.
class DisplayEngine : public EventDispatcher {
public:
    static constexpr EventType<Event> ROOT_CREATED{"root_created"};

    // Throws an Error when there is no engine.
    static DisplayEngine& current();

    // The stage starts at the viewport's size, and the surface as just large enough for the viewport.
    explicit DisplayEngine(const Rectangle& viewport);
    ~DisplayEngine() override;

    // Puts the root on the stage and dispatches ROOT_CREATED before it returns.
    void start();

    const std::shared_ptr<Stage>& stage() const { return _stage; }
    // Null before start().
    const std::shared_ptr<Sprite>& root() const { return _root; }
    Juggler& juggler() { return _juggler; }

    // Where the stage is drawn, in pixels from the corner of the surface's stage area.
    const Rectangle& viewport() const { return _viewport; }
    void setViewport(const Rectangle& viewport);

    // The overlay with the frame rate, the texture memory and the draw calls.
    void showStatsAt(HAlign hAlign, VAlign vAlign, double scale = 1);
    void hideStats();
    bool showsStats() const { return _statsOverlay != nullptr; }
    RenderStats stats() const;

    // Hands the running touch to another object, as a scroller does once a press turns into a drag.
    void captureTouch(DisplayObject& object);

    // When the size of the stage area changes, the stage dispatches a ResizeEvent. It is for the
    // application to set the viewport and the stage's size then.
    void setSurface(const Surface& surface);

    // Positions are in pixels of the surface.
    void pointerInput(TouchPhase phase, Point position);
    void wheelInput(double notches, Point position);
    // The pointer left the window or the application was deactivated: a press ends without a tap.
    void cancelPointer();
    // The shape that the pointer should have now; never INHERIT.
    CursorShape cursor() const;

    void advanceTime(double seconds);
    bool needsRender() const;
    // For a window whose contents were lost.
    void requestRender() { _renderRequested = true; }
    // Draws a frame into the framebuffer that is bound.
    void render();
    // Waits until the GPU has drawn everything; for measurements.
    void finish();
    // Draws a frame and reads back the viewport.
    Picture capture();

    // To be called when a new GL context has replaced a lost one. Textures, programs and kept filter
    // results are made again as they are needed.
    void contextRestored();

protected:
    void onDispose() override;

private:
    Rectangle viewportOnSurface() const;
    Matrix stageToSurface() const;
    void release();

    std::unique_ptr<Gpu> _gpu;
    std::unique_ptr<Painter> _painter;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<Sprite> _root;
    std::unique_ptr<TouchProcessor> _touches;
    std::shared_ptr<StatsOverlay> _statsOverlay;
    Juggler _juggler;
    Rectangle _viewport;
    Surface _surface;
    std::uint64_t _frames = 0;
    std::uint64_t _renderedRevision = 0;
    bool _renderRequested = true;
};

} // namespace platform

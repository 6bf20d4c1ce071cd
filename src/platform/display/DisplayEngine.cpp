/*
 * Ties the stage to the renderer, the pointer handling and the clock, and keeps one engine
 * reachable for the whole program. Input positions pass backwards through the same matrix that
 * drawing uses, so touches land where objects appear. A frame is due when one was requested or
 * when the stage's revision differs from the one last drawn. Teardown runs once, through disposal
 * or the destructor, and the engine then no longer renders.
 */
#include "platform/display/DisplayEngine.h"

#include "platform/display/ResizeEvent.h"
#include "platform/display/StatsOverlay.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchProcessor.h"
#include "platform/display/render/Gpu.h"
#include "platform/display/render/Painter.h"
#include "platform/graphics/Picture.h"
#include "platform/runtime/Error.h"

#include <utility>

namespace platform {

namespace {

DisplayEngine* currentEngine = nullptr;

// Reaches from the origin to the viewport's far corner: a viewport at (10, 20) of 800.5 by 600
// gives 811 by 620.
Surface surfaceAround(const Rectangle& viewport) {
    const Rectangle area = Rectangle{0, 0, viewport.right(), viewport.bottom()}.roundedOut();
    return {static_cast<int>(area.width), static_cast<int>(area.height), area};
}

Rectangle boundsOf(const Surface& surface) {
    return {0, 0, static_cast<double>(surface.width), static_cast<double>(surface.height)};
}

} // namespace

DisplayEngine& DisplayEngine::current() {
    if (currentEngine == nullptr)
        throw Error("There is no display engine.");
    return *currentEngine;
}

DisplayEngine::DisplayEngine(const Rectangle& viewport)
    : _gpu(std::make_unique<Gpu>()),
      _painter(std::make_unique<Painter>(*_gpu)),
      _stage(std::make_shared<Stage>(viewport.width, viewport.height)),
      _touches(std::make_unique<TouchProcessor>(*_stage)),
      _viewport(viewport),
      _surface(surfaceAround(viewport)) {
    // Set last, so current() does not hand out an engine whose members are still being built.
    currentEngine = this;
}

DisplayEngine::~DisplayEngine() {
    release();
}

void DisplayEngine::onDispose() {
    release();
    EventDispatcher::onDispose();
}

// The display list goes first, while its objects can still reach the engine.
void DisplayEngine::release() {
    // The GPU object doubles as the mark of a live engine, which lets the destructor follow
    // onDispose() without releasing twice.
    if (!_gpu)
        return;
    _stage->dispose();
    _juggler.purge();
    _statsOverlay.reset();
    // Registered fonts share ownership of their textures, so they are dropped while the GPU object
    // still exists.
    TextField::unregisterBitmapFonts();
    _painter.reset();
    _gpu.reset();
    currentEngine = nullptr;
}

void DisplayEngine::start() {
    // Later calls do nothing. The root goes below whatever is already on the stage, and it is in
    // place before listeners hear of it.
    if (!_root) {
        _root = std::make_shared<Sprite>();
        _stage->addChildAt(_root, 0);
        dispatchEvent(Event(ROOT_CREATED));
    }
}

void DisplayEngine::setViewport(const Rectangle& viewport) {
    _renderRequested = _renderRequested || viewport != _viewport;
    _viewport = viewport;
}

void DisplayEngine::setSurface(const Surface& surface) {
    if (surface == _surface)
        return;
    // The new surface is stored before the event, so listeners that ask the engine already work
    // with it. A stage area that only moves causes a redraw but no ResizeEvent.
    const Rectangle former = std::exchange(_surface, surface).stageArea;
    _renderRequested = true;
    if (surface.stageArea.width != former.width || surface.stageArea.height != former.height)
        _stage->dispatchEvent(ResizeEvent(surface.stageArea.width, surface.stageArea.height));
}

Rectangle DisplayEngine::viewportOnSurface() const {
    return _viewport.translated(_surface.stageArea.x, _surface.stageArea.y).roundedOut();
}

// Scales by the exact viewport but starts at its rounded corner. With a viewport of 1600 by 900, a
// stage of 800 by 450 and the corner at (10, 20), the stage point (100, 50) lands on (210, 120).
Matrix DisplayEngine::stageToSurface() const {
    const Point corner = viewportOnSurface().topLeft();
    return Matrix::scaling(_viewport.width / _stage->stageWidth(), _viewport.height / _stage->stageHeight())
        .then(Matrix::translation(corner.x, corner.y));
}

void DisplayEngine::showStatsAt(HAlign hAlign, VAlign vAlign, double scale) {
    hideStats();
    _statsOverlay = _stage->add<StatsOverlay>(hAlign, vAlign, stats());
    _statsOverlay->setScale(scale);
    _statsOverlay->update(0, stats());
}

void DisplayEngine::hideStats() {
    // The member is emptied first, so showsStats() is already false for anyone who hears of the
    // removal.
    if (const auto overlay = std::exchange(_statsOverlay, nullptr))
        overlay->dispose();
}

RenderStats DisplayEngine::stats() const {
    // After disposal only the frame count is left to report.
    if (!_gpu)
        return {.frames = _frames};
    return {_frames, _painter->drawCalls(), _gpu->textureCount(), _gpu->textureBytes()};
}

void DisplayEngine::captureTouch(DisplayObject& object) {
    _touches->capture(object);
}

void DisplayEngine::pointerInput(TouchPhase phase, Point position) {
    _touches->process(phase, stageToSurface().inverted().transformPoint(position));
}

void DisplayEngine::wheelInput(double notches, Point position) {
    _touches->turnWheel(notches, stageToSurface().inverted().transformPoint(position));
}

void DisplayEngine::cancelPointer() {
    _touches->cancel();
}

CursorShape DisplayEngine::cursor() const {
    return _touches->cursor();
}

void DisplayEngine::advanceTime(double seconds) {
    _touches->advanceTime(seconds);
    _juggler.advanceTime(seconds);
    if (_statsOverlay) {
        _stage->addChild(_statsOverlay);
        _statsOverlay->update(seconds, stats());
    }
}

bool DisplayEngine::needsRender() const {
    return _gpu && (_renderRequested || _stage->revision() != _renderedRevision);
}

void DisplayEngine::render() {
    if (!_gpu)
        throw Error("The display engine was disposed.");
    // Noted first, so that a frame that throws is not tried again until something changes.
    _renderRequested = false;
    // A change made during the drawing raises the stage's revision past this one, so needsRender()
    // asks for another frame.
    _renderedRevision = _stage->revision();
    ++_frames;
    _painter->beginFrame(boundsOf(_surface), viewportOnSurface(), _stage->color());
    _painter->transformBy(stageToSurface());
    _stage->render(*_painter);
    _painter->endFrame();
}

void DisplayEngine::finish() {
    if (_gpu)
        _gpu->finish();
}

Picture DisplayEngine::capture() {
    // Throws once the engine is disposed, which protects the GPU access below. A capture counts as
    // a frame and settles a pending request.
    render();
    return _gpu->readScreen(_painter->batch().target().toWindow(_painter->viewport()));
}

void DisplayEngine::contextRestored() {
    if (_gpu) {
        _gpu->replaceContext();
        // The stage's revision has not changed, so the redraw has to be requested explicitly.
        _renderRequested = true;
    }
}

} // namespace platform

/*
 * Sizes a display engine from the test host, then ties its viewport and stage to the host's resize
 * events before starting it.
 */
#include "support/TestStage.h"

#include "platform/display/ResizeEvent.h"
#include "support/TestFonts.h"

namespace support {

using namespace platform;

TestStage::TestStage(const TestHostOptions& options)
    : host(loop, options),
      engine(std::make_shared<DisplayEngine>(
          Rectangle{0, 0, 1.0 * host.stageWidth(), 1.0 * host.stageHeight()})) {
    registerFonts();
    const auto follow = [this](ResizeEvent& event) {
        engine->setViewport({0, 0, event.width, event.height});
        engine->stage()->setStageSize(event.width, event.height);
    };
    // Detached, so that listening goes on after the subscription returned here is gone.
    engine->stage()->addEventListener(ResizeEvent::RESIZE, follow).detach();
    host.attach(engine);
    engine->start();
}

} // namespace support

#pragma once

#include "platform/display/DisplayEngine.h"
#include "support/TestHost.h"

namespace support {

// A running display engine on a test host, with the fonts but without the application. Its stage follows
// the host's size.
struct TestStage {
    explicit TestStage(const TestHostOptions& options = {});

    platform::Sprite& root() const { return *engine->root(); }

    TestLoop loop;
    TestHost host;
    std::shared_ptr<platform::DisplayEngine> engine;
};

} // namespace support

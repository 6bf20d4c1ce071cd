#pragma once

#include "platform/runtime/EventLoop.h"

namespace server {

// The server's clock as clients and the database know it: seconds since the Unix epoch.
inline double now() {
    return platform::EventLoop::current().clock().epochSeconds();
}

} // namespace server

#pragma once

#include "platform/kits/Kits.h"
#include "platform/kits/simulated/Simulation.h"
#include "support/TestApp.h"

#include <sstream>

// For tests of the application on a simulated device.
namespace support {

using Request = platform::Simulation::Request;
using Outcome = platform::Simulation::Outcome;

inline platform::Simulation& simulationOf(TestApp& app) {
    return *app.host().kits().simulation;
}

// The recorded calls of this run whose names begin so, each as its line of JSON.
inline std::vector<std::string> kitCalls(TestApp& app, const std::string& start = "") {
    std::istringstream record(simulationOf(app).directory().read(platform::Simulation::RECORD_FILE));
    std::vector<std::string> calls;
    for (std::string line; std::getline(record, line);)
        if (line.starts_with(R"({"call":")" + start))
            calls.push_back(line);
    return calls;
}

} // namespace support

#include "platform/kits/simulated/Simulation.h"

#include "platform/codecs/Crypto.h"
#include "platform/codecs/Encoding.h"
#include "platform/codecs/Json.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"

#include <fstream>

namespace platform {
namespace {

constexpr std::size_t ID_BYTES = 6;

// A full disk is no reason for a kit to end the game.
void tryToStore(const std::function<void()>& store) {
    try {
        store();
    } catch (const Error& error) {
        trace("[simulation] {}", error.what());
    }
}

} // namespace

Simulation::Simulation(Directory directory) : _directory(std::move(directory)), _memory(_directory, "kits") {
    tryToStore([this] { _directory.write(RECORD_FILE, ""); });
}

void Simulation::answer(Request request, std::function<void(Outcome)> callback) {
    const Conduct conduct = _conducts[request];
    if (conduct.outcome != Outcome::STALL)
        EventLoop::current()
            .schedule(conduct.delayMs,
                      [conduct, callback = std::move(callback)] { callback(conduct.outcome); })
            .detach();
}

void Simulation::record(std::string_view call, const Value::Map& details) {
    Value::Map line{{"call", call}};
    for (const auto& [key, value] : details)
        line.set(key, value);
    std::ofstream(_directory.pathOf(RECORD_FILE), std::ios::app) << json::encode(line) << '\n';
}

void Simulation::remember(const std::string& key, Value value) {
    _memory.set(key, std::move(value));
    tryToStore([this] { _memory.flush(); });
}

std::string Simulation::lastingId(const std::string& key) {
    if (!recall(key).isText())
        remember(key, "simulated-" + encoding::toHex(crypto::randomBytes(ID_BYTES)));
    return recall(key).asText();
}

} // namespace platform

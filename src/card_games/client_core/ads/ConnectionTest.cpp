/*
 * Opens a TCP connection to the configured address and reports through one of two callbacks
 * whether that worked.
 */
#include "card_games/client_core/ads/ConnectionTest.h"

#include "card_games/client_core/managers/ConfigManager.h"
#include "platform/net/TcpSocket.h"
#include "platform/runtime/Trace.h"

namespace qrn::card_games::client_core {

using platform::TcpSocket;

ConnectionTest::ConnectionTest(std::function<void()> onSuccess, std::function<void()> onFailure) {
    const auto connected = [this, onSuccess = std::move(onSuccess)] {
        // The socket is released first, because the callback may destroy this test, as
        // AdMobInterface::loadAndShow() does.
        dispose();
        onSuccess();
    };
    const auto failed = [this, onFailure = std::move(onFailure)](const std::string& reason) {
        dispose();
        platform::trace("[Connection] IO Error: {}", reason);
        // The failure callback is optional, and calling an empty std::function would throw.
        if (onFailure)
            onFailure();
    };
    const ServerAddress& address = ConfigManager::instance().config().ads.connectionTest;
    _socket = std::make_unique<TcpSocket>(address.host, address.port, TIMEOUT_MS,
                                          TcpSocket::Handlers{.connected = connected, .failed = failed});
}

// Defined here because the header only declares TcpSocket, and unique_ptr needs the complete type
// to delete it.
ConnectionTest::~ConnectionTest() = default;

void ConnectionTest::dispose() {
    _socket.reset();
}

} // namespace qrn::card_games::client_core

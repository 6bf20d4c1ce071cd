#include "platform/kits/simulated/SimulatedGameCenter.h"

#include "platform/codecs/BigEndian.h"
#include "platform/codecs/Crypto.h"
#include "platform/codecs/Encoding.h"
#include "platform/codecs/SigningKey.h"
#include "platform/controls/Alert.h"
#include "platform/kits/simulated/Simulation.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Trace.h"
#include "platform/storage/ProtectedStore.h"

#include <optional>

namespace platform {
namespace {

using Outcome = Simulation::Outcome;

constexpr const char* SIGNER_NAME = "Simulated Game Center";
constexpr const char* PRIVATE_KEY = "gameCenterKey";
constexpr std::size_t SALT_BYTES = 8;

} // namespace

void SimulatedGameCenter::authenticateLocalPlayer() {
    _simulation->record("gameCenter.authenticate");
    if (_isAuthenticated)
        return signIn();
    Alert::show("Game Center (simulated)", "Sign in as a made-up player?\nNothing is sent to Game Center.",
                {{"Sign In", weakly([this] { signIn(); })},
                 {"Cancel", weakly([this] { dispatchEvent(Event(AUTH_FAILED)); })}});
}

void SimulatedGameCenter::signIn() {
    _simulation->answer(Simulation::Request::GAME_CENTER_LOGIN, weakly([this](Outcome outcome) {
                            _isAuthenticated = outcome == Outcome::SUCCESS;
                            dispatchEvent(Event(_isAuthenticated ? AUTH_SUCCEEDED : AUTH_FAILED));
                        }));
}

std::string SimulatedGameCenter::playerId() const {
    return _isAuthenticated ? _simulation->lastingId("gameCenterPlayerId") : "";
}

void SimulatedGameCenter::generateIdentitySignature() {
    _simulation->answer(Simulation::Request::GAME_CENTER_SIGNATURE, weakly([this](Outcome outcome) {
                            std::optional<IdentityVerificationData> proof;
                            try {
                                if (outcome == Outcome::SUCCESS)
                                    proof = signIdentity();
                            } catch (const Error& error) {
                                trace("[simulation] {}", error.what());
                            }
                            if (proof)
                                dispatchEvent(SignatureEvent(*proof));
                            else
                                dispatchEvent(Event(SIGNATURE_FAILED));
                        }));
}

SigningKey SimulatedGameCenter::signingKey() const {
    ProtectedStore store(_simulation->directory());
    if (!store.get(PRIVATE_KEY))
        store.set(PRIVATE_KEY, SigningKey(SIGNER_NAME).privateKey());
    SigningKey key(SIGNER_NAME, *store.get(PRIVATE_KEY));
    _simulation->directory().write(CERTIFICATE_FILE, key.ownCertificate());
    return key;
}

IdentityVerificationData SimulatedGameCenter::signIdentity() const {
    const auto timestamp = static_cast<std::uint64_t>(EventLoop::current().clock().epochSeconds() * 1000);
    const std::string salt = crypto::randomBytes(SALT_BYTES);
    std::string message = playerId() + _bundleId;
    appendBigEndian(message, timestamp, sizeof timestamp);
    return {.publicKeyUrl = _simulation->certificateUrl(),
            .salt = encoding::toBase64(salt),
            .signature = encoding::toBase64(signingKey().sign(message + salt)),
            .timestamp = static_cast<double>(timestamp)};
}

} // namespace platform

/*
 * Describes the player's sign-in and the proof of identity as requests that return nothing and are
 * answered later by events. A successful signature brings its data inside the event, while the
 * other outcomes are plain events without a payload.
 */
#pragma once

#include "platform/kits/IdentityVerificationData.h"
#include "platform/runtime/EventDispatcher.h"

namespace platform {

class SignatureEvent : public Event {
public:
    static constexpr EventType<SignatureEvent> GENERATED{"game_center_kit_signature_generated"};

    // The proof is moved into a const member, so listeners can read it but not change it.
    explicit SignatureEvent(IdentityVerificationData proof) : Event(GENERATED), data(std::move(proof)) {}

    const IdentityVerificationData data;
};

// Game Center. It may report an authentication that nobody has asked for.
class GameCenterKit : public EventDispatcher {
public:
    static constexpr EventType<Event> AUTH_SUCCEEDED{"game_center_kit_auth_succeeded"};
    static constexpr EventType<Event> AUTH_FAILED{"game_center_kit_auth_failed"};
    static constexpr EventType<Event> SIGNATURE_FAILED{"game_center_kit_signature_failed"};

    virtual bool isAvailable() const = 0;

    virtual void authenticateLocalPlayer() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual std::string playerId() const = 0;

    virtual bool canVerifyIdentity() const = 0;
    // Answers with SignatureEvent::GENERATED or SIGNATURE_FAILED.
    virtual void generateIdentitySignature() = 0;
};

} // namespace platform

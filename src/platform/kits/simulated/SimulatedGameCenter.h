#pragma once

#include "platform/kits/GameCenterKit.h"

namespace platform {

class SigningKey;
class Simulation;

// A Game Center with one made-up player for each installation, who signs in once in a run. Its signatures are
// real ones, by a key that it makes on first use and keeps in a protected store. The key's certificate lies
// in the simulation's directory, for a server that is to believe them.
class SimulatedGameCenter final : public GameCenterKit {
public:
    static constexpr const char* CERTIFICATE_FILE = "game-center.pem";

    SimulatedGameCenter(std::shared_ptr<Simulation> simulation, std::string bundleId)
        : _simulation(std::move(simulation)), _bundleId(std::move(bundleId)) {}

    bool isAvailable() const override { return true; }

    void authenticateLocalPlayer() override;
    bool isAuthenticated() const override { return _isAuthenticated; }
    std::string playerId() const override;

    bool canVerifyIdentity() const override { return true; }
    void generateIdentitySignature() override;

private:
    void signIn();
    SigningKey signingKey() const;
    IdentityVerificationData signIdentity() const;

    std::shared_ptr<Simulation> _simulation;
    std::string _bundleId;
    bool _isAuthenticated = false;
};

} // namespace platform

#pragma once

#include "platform/kits/SocialKit.h"

namespace platform {

class Simulation;

// A Facebook with one made-up user for each installation. His token is new in every run and never stored.
class SimulatedSocial final : public SocialKit {
public:
    explicit SimulatedSocial(std::shared_ptr<Simulation> simulation);

    bool isFacebookSupported() const override { return true; }
    void initFacebook(const std::string& appId) override;

    void logIn(const std::vector<std::string>& readPermissions) override;
    void logOut() override;
    bool isLoggedIn() const override;
    std::optional<std::string> accessToken() const override;
    void requestMyProfile(ProfileListener listener) override;

private:
    void dialog_confirmed();

    std::shared_ptr<Simulation> _simulation;
    std::string _accessToken;
};

} // namespace platform

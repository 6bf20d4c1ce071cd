#pragma once

#include "server/links/LinkSettings.h"
#include "server/links/Provider.h"

namespace server {

// Accepts a Facebook access token that is valid, was issued to our app and belongs to the user named.
class FacebookProvider final : public Provider {
public:
    explicit FacebookProvider(FacebookSettings settings) : _settings(std::move(settings)) {}

    std::optional<Inquiry> inquire(const platform::Value& params, double now) const override;

private:
    FacebookSettings _settings;
};

} // namespace server

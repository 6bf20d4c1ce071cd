#pragma once

#include "server/links/LinkSettings.h"
#include "server/links/Provider.h"

namespace server {

// Accepts a Google access token that was issued to our client and has not expired.
class GoogleProvider final : public Provider {
public:
    explicit GoogleProvider(GoogleSettings settings) : _settings(std::move(settings)) {}

    std::optional<Inquiry> inquire(const platform::Value& params, double now) const override;

private:
    GoogleSettings _settings;
};

} // namespace server

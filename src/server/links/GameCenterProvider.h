#pragma once

#include "server/links/Certificate.h"
#include "server/links/LinkSettings.h"
#include "server/links/Provider.h"

namespace server {

// Accepts a recent Game Center identity signature for our bundle. The client names the address of the
// certificate, so it is fetched from the allowed hosts only, and believed only if the authority issued it.
class GameCenterProvider final : public Provider {
public:
    // Limits the use of a stolen signature, and leaves room for clocks that disagree.
    static constexpr double MAX_AGE_SECONDS = 600;

    // Throws an Error when the authority's file cannot be read.
    explicit GameCenterProvider(GameCenterSettings settings);

    std::optional<Inquiry> inquire(const platform::Value& params, double now) const override;

private:
    bool isAllowed(const std::string& url) const;

    GameCenterSettings _settings;
    Authority _authority;
};

} // namespace server

#pragma once

#include "platform/storage/Keyring.h"

#include <string>

namespace platform {

// The desktop's secret service as a Keyring. Once it has failed to answer in time it is not asked again,
// so a service that hangs delays a run only once.
class DesktopKeyring final : public Keyring {
public:
    explicit DesktopKeyring(std::string applicationId);

    std::optional<std::string> findKey() override;
    std::optional<std::string> findOrMakeKey() override;

private:
    std::optional<std::string> ask(bool mayMakeKey);

    std::string _applicationId;
    bool _isUnresponsive = false;
};

} // namespace platform

#pragma once

#include "card_games/client_core/resources/Resource.h"
#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

// Reads a file of the application storage directory, and has reported before `run` returns. A problem with
// the file is a failure, never an error.
class FileReader : public ResourceOf<platform::Value> {
public:
    enum class Mode {
        OBJECT, // one object in AMF 3
        UTF,    // text
        BYTES,  // as they are, in a text value
    };

    FileReader(std::string name, Mode mode, Options options = {});

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

protected:
    void afterRun() override;

private:
    std::optional<platform::Value> read() const;

    std::string _name;
    Mode _mode;
};

} // namespace qrn::card_games::client_core

#pragma once

#include "card_games/client_core/resources/Resource.h"
#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

// Reads a file of the application storage directory, and has reported before `run` returns. A problem with
// the file is a failure, never an error. A file larger than the reader's limit, or a folder, is set aside as
// NAME.damaged unread, and fails as a missing file does.
class FileReader : public ResourceOf<platform::Value> {
public:
    // Enough for what the application stores; a file of its own may need less.
    static constexpr std::size_t DEFAULT_MAX_SIZE = 4 << 20;

    enum class Mode {
        OBJECT, // one object in AMF 3
        UTF,    // text
        BYTES,  // as they are, in a text value
    };

    FileReader(std::string name, Mode mode, Options options = {});
    FileReader(std::string name, Mode mode, std::size_t maxSize, Options options = {});

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

protected:
    void afterRun() override;

private:
    std::optional<platform::Value> read() const;

    std::string _name;
    Mode _mode;
    std::size_t _maxSize;
};

} // namespace qrn::card_games::client_core

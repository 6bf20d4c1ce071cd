#pragma once

#include "card_games/client_core/resources/Resource.h"
#include "platform/runtime/Value.h"

namespace qrn::card_games::client_core {

// Replaces a file of the application storage directory in one step, and has reported before `run` returns.
// Text is written as its bytes and anything else as one AMF 3 object. No data, or a problem with the file,
// is a failure that leaves the old content in place.
class FileWriter : public ResourceOf<platform::Value> {
public:
    FileWriter(std::string name, platform::Value data, Options options = {});

    // What the file holds for the data. Throws an Error for no data.
    static std::string bytesOf(const platform::Value& data);

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

protected:
    void afterRun() override;

private:
    bool write() const;

    std::string _name;
    platform::Value _data;
};

} // namespace qrn::card_games::client_core

#pragma once

#include "platform/storage/SharedObject.h"

#include <functional>
#include <map>

namespace platform {

// What the kits of a simulated device share: a directory, a memory that lasts from run to run, the record of
// what they were asked, and how the services behind them answer. Nothing of it leaves the machine.
class Simulation {
public:
    // One line of JSON for each call of the latest run.
    static constexpr const char* RECORD_FILE = "calls.jsonl";

    enum class Request {
        ADMOB_LOAD,
        CHARTBOOST_LOAD,
        OFFER_WALL_CONNECT,
        FACEBOOK_LOGIN,
        FACEBOOK_PROFILE,
        GAME_CENTER_LOGIN,
        GAME_CENTER_SIGNATURE,
    };

    // EMPTY is an answer without the content that was asked for. Only a profile can show that; for the other
    // requests it is a failure.
    enum class Outcome { SUCCESS, FAILURE, EMPTY, STALL };

    struct Conduct {
        Outcome outcome = Outcome::SUCCESS;
        double delayMs = 300;
    };

    explicit Simulation(Directory directory);

    const Directory& directory() const { return _directory; }

    // For the requests from now on.
    void setConduct(Request request, Conduct conduct) { _conducts[request] = conduct; }
    // Calls back after the delay, unless the service stalls. The callback refers to its owner `weakly`.
    void answer(Request request, std::function<void(Outcome)> callback);

    // Keys, signatures and tokens are never among the details.
    void record(std::string_view call, const Value::Map& details = {});

    Value recall(const std::string& key) const { return _memory.get(key); }
    void remember(const std::string& key, Value value);
    // An id that is made up when it is first asked for.
    std::string lastingId(const std::string& key);

    // Where the simulated Game Center says that its certificate can be fetched.
    const std::string& certificateUrl() const { return _certificateUrl; }
    void setCertificateUrl(std::string url) { _certificateUrl = std::move(url); }

private:
    Directory _directory;
    SharedObject _memory;
    std::map<Request, Conduct> _conducts;
    std::string _certificateUrl = "https://127.0.0.1:8443/game-center.pem";
};

} // namespace platform

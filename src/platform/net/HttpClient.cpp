#include "platform/net/HttpClient.h"

#include "platform/net/HttpTransfer.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

// libcurl wakes the thread sooner whenever it has something to do.
constexpr int IDLE_WAIT_MS = 60'000;

CURLM* newMultiHandle() {
    CURLM* const handle = Curl::library().multiInit();
    if (!handle)
        throw Error("Cannot start the HTTP client.");
    return handle;
}

} // namespace

// Runs all transfers of a client side by side on one thread, which starts with the first of them. The
// callbacks stay on the loop's thread, and an answer finds its own by the number of its request.
class HttpClient::Worker : public std::enable_shared_from_this<Worker> {
public:
    ~Worker() {
        _thread.request_stop();
        _curl.multiWakeup(_multi.get());
    }

    void send(const HttpRequest& request, Callback callback) {
        const std::size_t id = _nextId++;
        _callbacks.emplace(id, std::move(callback));
        try {
            auto transfer = std::make_unique<HttpTransfer>(request);
            const std::lock_guard lock(_mutex);
            _arrived.push_back({id, std::move(transfer)});
        } catch (const Error& error) {
            return postAnswer(id, {0, "", error.what()});
        }
        if (!_thread.joinable())
            _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
        _curl.multiWakeup(_multi.get());
    }

private:
    struct Job {
        std::size_t id;
        std::unique_ptr<HttpTransfer> transfer;
    };

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startArrived();
            int runningCount = 0;
            _curl.multiPerform(_multi.get(), &runningCount);
            answerFinished();
            _curl.multiPoll(_multi.get(), nullptr, 0, IDLE_WAIT_MS, nullptr);
        }
        for (const auto& [handle, job] : _running)
            _curl.multiRemoveHandle(_multi.get(), handle);
    }

    void startArrived() {
        const std::lock_guard lock(_mutex);
        for (Job& job : std::exchange(_arrived, {})) {
            CURL* const handle = job.transfer->handle();
            if (_curl.multiAddHandle(_multi.get(), handle) == CURLM_OK)
                _running.emplace(handle, std::move(job));
            else
                postAnswer(job.id, job.transfer->finish(CURLE_FAILED_INIT));
        }
    }

    void answerFinished() {
        int leftCount = 0;
        while (const CURLMsg* message = _curl.multiInfoRead(_multi.get(), &leftCount)) {
            const Job job = std::move(_running.extract(message->easy_handle).mapped());
            postAnswer(job.id, job.transfer->finish(message->data.result));
            _curl.multiRemoveHandle(_multi.get(), job.transfer->handle());
        }
    }

    void postAnswer(std::size_t id, HttpResponse response) {
        _post([weak = weak_from_this(), id, response = std::move(response)] {
            if (const auto self = weak.lock())
                self->_callbacks.extract(id).mapped()(response);
        });
    }

    const EventLoop::Poster _post = EventLoop::current().poster();
    const Curl& _curl = Curl::library();
    const std::unique_ptr<CURLM, decltype(Curl::multiCleanup)> _multi{newMultiHandle(), _curl.multiCleanup};

    // The loop's thread only.
    std::map<std::size_t, Callback> _callbacks;
    std::size_t _nextId = 0;

    std::mutex _mutex;
    std::vector<Job> _arrived;

    // The worker's thread only.
    std::map<CURL*, Job> _running;

    // Last, so that it is joined before anything that it uses goes.
    std::jthread _thread;
};

HttpClient::HttpClient() : _worker(std::make_shared<Worker>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, Callback callback) {
    _worker->send(request, std::move(callback));
}

} // namespace platform

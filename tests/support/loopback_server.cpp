/*
 * Runs an httplib server on a thread of its own and answers GET requests through a handler that
 * can be replaced at any time. One mutex guards the handler, the recorded requests and the ending
 * flag. The destructor wakes the replies that hang before it stops the server and joins the
 * thread.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/base/strings.h"

// The server's library is not built for the thread sanitizer, which so misses the guards of its static
// variables. No code of the game runs on its threads.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so";
}

namespace glimmora {

constexpr const char* kLoopback = "127.0.0.1";

struct LoopbackServer::State {
    void Serve(const httplib::Request& received, httplib::Response& response) {
        Request request{received.method, received.target};
        for (const auto& [name, value] : received.headers)
            request.headers[Strings::ToLowerAscii(name)] = value;

        std::unique_lock lock(mutex);
        requests.push_back(request);
        // The handler runs with the mutex held, so it must not call `Requests` or `Answer` on this
        // server, which would lock it again.
        const Reply reply = handler(request);
        // Waiting gives up the mutex, so other requests are still answered while this one hangs.
        if (reply.hang) ended.wait(lock, [this] { return ending; });

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        response.set_content(reply.body, "text/plain");
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    Handler handler;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(int port) : _state(std::make_unique<State>()) {
    // Clients that heed this variable reach the server directly, even where the environment names
    // a proxy.
    setenv("no_proxy", kLoopback, 1);
    // A handler must be in place before the first request, since calling an empty `std::function`
    // throws.
    Answer({});
    _state->server.Get(".*",
                       [this](const auto& request, auto& response) { _state->Serve(request, response); });
    if (port == 0) {
        _state->port = _state->server.bind_to_any_port(kLoopback);
    } else {
        // Both ways of binding give a negative port on failure, so one check below serves them.
        _state->port = _state->server.bind_to_port(kLoopback, port) ? port : -1;
    }
    if (_state->port < 0) throw std::runtime_error("No port is free for the loopback server.");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    // A server that is not running yet would miss being stopped.
    while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Without the lock the flag could change between a waiter's test and its sleep, and the
        // wake-up would be lost.
        const std::lock_guard lock(_state->mutex);
        _state->ending = true;
    }
    _state->ended.notify_all();
    // The listening call returns after its worker threads have ended, so a reply that still hung
    // would block the join.
    _state->server.stop();
    _state->thread.join();
}

void LoopbackServer::Answer(Reply reply) {
    AnswerWith([reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::AnswerWith(Handler handler) {
    const std::lock_guard lock(_state->mutex);
    _state->handler = std::move(handler);
}

std::string LoopbackServer::Address(const std::string& path) const {
    return std::string("http://") + kLoopback + ":" + std::to_string(_state->port) + path;
}

int LoopbackServer::Port() const {
    return _state->port;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

}  // namespace glimmora

#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "engine/platform/http.h"

namespace glimmora {

/// One request on its way, on a thread of its own. It has no time-out; destroying it stops it at once.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Whether the outcome is there by that time.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;
    bool IsDone() const { return WaitUntil({}); }
    /// Once, when it is done.
    HttpResponse TakeResponse() { return _response.get(); }

private:
    HttpResponse Run(const HttpRequest& request);

    /// A libcurl multi handle, whose wait another thread can interrupt.
    std::unique_ptr<void, void (*)(void*)> _loop;
    std::atomic<bool> _stopping = false;
    std::future<HttpResponse> _response;
};

}  // namespace glimmora

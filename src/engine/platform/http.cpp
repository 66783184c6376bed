/*
 * Keeps the requests under way in a list and completes their tasks from `Step`. A request leaves
 * the list once its transfer is done or its deadline has passed, and destroying the transfer then
 * tells its thread to stop and waits for it.
 */
#include "engine/platform/http.h"

#include <algorithm>
#include <list>

#include "engine/base/clock.h"
#include "engine/platform/http_transfer.h"

namespace glimmora::Http {
namespace {

struct Pending {
    explicit Pending(const HttpRequest& request)
        : transfer(request), deadline(Clock::RealTime() + request.timeout) {}

    HttpTransfer transfer;
    double deadline;
    Completion<HttpResponse> completion;
};

// Each transfer's thread holds the address of its transfer, so elements must not move; splicing a
// list only relinks them.
std::list<Pending> pending;

std::chrono::steady_clock::time_point After(double seconds) {
    using std::chrono::steady_clock;
    return steady_clock::now() +
           duration_cast<steady_clock::duration>(std::chrono::duration<double>(seconds));
}

HttpResponse ResponseOrTimeout(HttpTransfer& transfer) {
    // An answer that is ready by now counts, even if the deadline has passed.
    return transfer.IsDone() ? transfer.TakeResponse()
                             : HttpResponse{.error = "Request timeout", .connectionFailed = true};
}

}  // namespace

Task<HttpResponse> Send(const HttpRequest& request) {
    return pending.emplace_back(request).completion.GetTask();
}

HttpResponse SendAndWait(const HttpRequest& request) {
    HttpTransfer transfer(request);
    transfer.WaitUntil(After(request.timeout));
    return ResponseOrTimeout(transfer);
}

int InFlight() {
    return static_cast<int>(pending.size());
}

bool WaitForAnswers(double seconds) {
    // One deadline for all: three requests and 30 seconds mean 30 in total, not 90.
    const auto deadline = After(seconds);
    return std::ranges::all_of(pending,
                               [&](const Pending& each) { return each.transfer.WaitUntil(deadline); });
}

void Step() {
    // Taken out first, because whoever awaits one of them may send the next.
    std::list<Pending> ended;
    for (auto next = pending.begin(); next != pending.end();) {
        // Advanced before the splice, after which this element's successor would be sought in the
        // other list.
        const auto each = next++;
        if (each->transfer.IsDone() || Clock::RealTime() >= each->deadline)
            ended.splice(ended.end(), pending, each);
    }
    for (Pending& each : ended) each.completion.Succeed(ResponseOrTimeout(each.transfer));
}

void AbortAll() {
    pending.clear();
}

}  // namespace glimmora::Http

#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"

namespace glimmora {

struct HttpRequest {
    enum class Method { Get, Head };

    /// Only "https", and plain "http" to this computer, are spoken; certificates are always checked.
    std::string url;
    Method method = Method::Get;
    /// Switch it off when a header holds a secret, which would travel along. A redirect must lead where `url`
    /// may, and never from https to http: any other is refused before it is followed.
    bool followRedirects = true;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Seconds of the engine's real time.
    double timeout = 30;
    /// A longer body fails the request.
    std::size_t maxBodyBytes = std::size_t{8} << 20;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why it failed, as in "HTTP 404" or "Request timeout". Empty when a whole answer came with a status
    /// below 300: a redirect that is not followed, for want of a target or because the request says so, fails
    /// as "HTTP 302", and its body is not kept. The server's addresses that it quotes are escaped; curl's own
    /// words are not, so pass it through `Log::EscapeMessage` in a line.
    std::string error;
    /// Whether the failure is the connection's: it could not be made, broke, or timed out. Otherwise it is
    /// the answer's, malformed as it may be, or the request's.
    bool connectionFailed = false;

    bool Succeeded() const { return error.empty(); }
};

/// Requests run on threads of their own and end at the start of a frame. Main thread only.
namespace Http {

/// The task always succeeds: a failure is in the response.
Task<HttpResponse> Send(const HttpRequest& request);
/// Blocks until the answer is there, so it is for tools and not for play.
HttpResponse SendAndWait(const HttpRequest& request);

/// Requests whose task has not ended.
int InFlight();
/// For runs on a virtual clock, which would otherwise outrun the network: blocks until every request has its
/// outcome ready for the next frame, but for no more than so many seconds. False when some have none yet.
bool WaitForAnswers(double seconds = 30);

/// For the frame cycle.
void Step();
void AbortAll();

}  // namespace Http
}  // namespace glimmora

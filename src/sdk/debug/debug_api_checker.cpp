/*
 * Gets the device's advertising id, sends it to the device endpoint in a HEAD request and reports
 * whether the answer allows the device. A routine on the caller's component waits frame by frame,
 * so nothing blocks. Permission is remembered for the run and spares later requests, while a
 * refusal is not, so the next call asks again.
 */
#include "sdk/debug/debug_api_checker.h"

#include "clients/attribution_client.h"
#include "clients/clients.h"
#include "engine/async/delay.h"
#include "engine/base/log.h"
#include "engine/platform/http.h"
#include "engine/platform/url.h"

namespace glimmora::DebugApiChecker {
namespace {

/// For the advertising id, and again for the endpoint's answer.
constexpr double kTimeoutSeconds = 10;
constexpr int kAllowedStatus = 200;

RoutineHandle check;
bool authorizedForTheSession = false;

// Turns a callback into a task. The lambda holds its own copy of the completion, so the answer may
// come after this function has returned.
Task<std::string> RetrieveAdjustDeviceId() {
    const Completion<std::string> id;
    Clients::Attribution().AskAdvertisingId([id](const std::string& answer) { id.Succeed(answer); });
    return id.GetTask();
}

HttpRequest RequestFor(std::string_view advertisingId) {
    const Endpoints& endpoints = Clients::Installed().endpoints;
    // The id is escaped because it forms one path segment, which a slash would split. Redirects
    // are not followed, so the status judged is this endpoint's own.
    return {.url = endpoints.device + "/devices/auth/" + Url::EscapeSegment(advertisingId),
            .method = HttpRequest::Method::Head,
            .followRedirects = false,
            .headers = {{"x-api-key", endpoints.deviceApiKey}},
            .timeout = kTimeoutSeconds};
}

// A response may succeed and still be refused, since only status 200 counts.
bool IsAllowed(const HttpResponse& response, std::string_view advertisingId) {
    if (!response.Succeeded()) return false;
    if (response.status != kAllowedStatus) {
        Log::Warning("⚠️ Unexpected success response: {}", response.status);
        return false;
    }
    Log::Info("✅ Authenticated Device ID: {}", Log::Escape(advertisingId));
    return true;
}

// The two limits add up: a caller may wait about 20 seconds, 10 for the id and 10 for the answer.
// Without an id no request is sent.
Routine CheckDeviceAuthenticationCrtn(std::function<void(bool)> callback) {
    const Task<std::string> id = RetrieveAdjustDeviceId();
    const Task<bool> cameInTime = EndsWithin(id, kTimeoutSeconds);
    while (!cameInTime.IsDone()) co_await NextFrame();

    if (cameInTime.Result()) {
        const Task<HttpResponse> answer = Http::Send(RequestFor(id.Result()));
        while (!answer.IsDone()) co_await NextFrame();
        authorizedForTheSession = IsAllowed(answer.Result(), id.Result());
    } else {
        Log::Warning("The device is refused: its advertising id has not come");
    }
    // After a timeout this is still false, because a check starts only while the flag is false.
    callback(authorizedForTheSession);
}

}  // namespace

void CheckDeviceAuthentication(Component& host, std::function<void(bool)> callback) {
    // Calling an empty std::function throws, so one that does nothing takes its place.
    if (!callback) callback = [](bool) {};
    if (authorizedForTheSession) return callback(true);
    if (check.IsRunning()) return Log::Info("CheckDeviceAuthentication is already running");
    if (Clients::Installed().endpoints.device.empty()) {
        Log::Info("The device is refused: the setting endpoints.device is empty");
        return callback(false);
    }
    check = host.StartRoutine(CheckDeviceAuthenticationCrtn(std::move(callback)));
}

}  // namespace glimmora::DebugApiChecker

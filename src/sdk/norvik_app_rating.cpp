/*
 * Shows the store's review sheet in two steps: a request obtains the review info, and a launch
 * uses it up. The info waits in _playReviewInfo between the two, so a preload makes the later
 * launch immediate.
 */
#include "sdk/norvik_app_rating.h"

#include "clients/clients.h"
#include "engine/base/log.h"

namespace glimmora {

void NorvikAppRating::ShowAppReview() {
    Log::Info("App review request meet requirements to be displayed");
    if (_playReviewInfo) {
        Launch().Forget();
    } else {
        // Nothing was preloaded, so the launch becomes the callback of a new request.
        PreloadAndroidAppReview([this] { Launch().Forget(); });
    }
}

void NorvikAppRating::PreloadAndroidAppReview(std::function<void()> onComplete) {
    Request(std::move(onComplete)).Forget();
}

Task<> NorvikAppRating::Request(std::function<void()> onComplete) {
    try {
        const Task<ReviewRequestResult> request = Clients::Review().RequestReview();
        const ReviewRequestResult result = co_await request;
        if (result.error != ReviewError::NoError) co_return;
        // Stored before onComplete runs, because the callback from ShowAppReview launches with it.
        _playReviewInfo = result.info;
    } catch (const std::exception& error) {
        Log::Warning("Error getting review info: {}", Log::EscapeMessage(error.what()));
        _playReviewInfo.reset();
    }
    if (onComplete) onComplete();
}

Task<> NorvikAppRating::Launch() {
    const Task<ReviewError> launch = Clients::Review().LaunchReview(_playReviewInfo);
    const ReviewError error = co_await launch;
    // Cleared whether the launch succeeded or returned an error, so the next call requests new
    // info.
    _playReviewInfo.reset();
    if (error != ReviewError::NoError) Log::Warning("Error launching review flow: {}", NameOf(error));
}

}  // namespace glimmora

/*
 * Simulates the store's review in two steps: RequestReview gives a ticket or an error as the
 * responder decides, and LaunchReview shows the dialog.
 */
#include "clients/local/local_review.h"

#include "clients/local/local_screens.h"

namespace glimmora {

Task<ReviewRequestResult> LocalReview::RequestReview() {
    const bool granted = co_await _responder.Outcome();
    ReviewRequestResult result;
    if (granted) {
        result.info.ticket = "local";
    } else {
        result.error = ReviewError::RequestFailed;
    }
    co_return result;
}

Task<ReviewError> LocalReview::LaunchReview(std::optional<ReviewInfo> info) {
    // Launching without the info of a request fails before any dialog is shown.
    if (!info) return CompletedTask(ReviewError::LaunchFailed);
    if (!LocalScreens::showStoreReview) return CompletedTask(ReviewError::NoError);
    const Completion<ReviewError> closed;
    // The callback holds its own copy of the completion, so the returned task can still end after
    // this method has returned.
    LocalScreens::showStoreReview([closed] { closed.Succeed(ReviewError::NoError); });
    return closed.GetTask();
}

}  // namespace glimmora

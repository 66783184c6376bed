#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/base/enum_names.h"

namespace glimmora {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };
constexpr auto EnumNames(ReviewError) {
    return std::array{"NoError", "RequestFailed", "LaunchFailed"};
}

/// The store's permission to show its rating sheet once.
struct ReviewInfo {
    std::string ticket;
};

struct ReviewRequestResult {
    ReviewError error = ReviewError::NoError;
    ReviewInfo info;
};

/// The store's in-app review flow. It never says how the player rated. Main thread only.
class IReviewClient {
public:
    virtual ~IReviewClient() = default;

    virtual Task<ReviewRequestResult> RequestReview() = 0;
    /// Ends when the sheet has closed.
    virtual Task<ReviewError> LaunchReview(std::optional<ReviewInfo> info) = 0;
};

}  // namespace glimmora

#pragma once

#include "clients/local/responder.h"
#include "clients/review_client.h"

namespace glimmora {

/// Shows a dialog where the store would show its rating sheet. The configured failure strikes the request.
class LocalReview : public IReviewClient {
public:
    explicit LocalReview(const JsonRecord& section) : _responder("review", section) {}

    Task<ReviewRequestResult> RequestReview() override;
    Task<ReviewError> LaunchReview(std::optional<ReviewInfo> info) override;

private:
    Responder _responder;
};

}  // namespace glimmora

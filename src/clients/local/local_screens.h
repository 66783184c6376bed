#pragma once

#include <functional>

/// The screens that the local clients ask for, and that the scenes layer provides. A client whose screen is
/// not provided answers at once, as a player who agrees. Main thread only.
namespace glimmora::LocalScreens {

inline std::function<void(std::function<void(bool consents)> onAnswer)> showConsentForm;
inline std::function<void(std::function<void()> onClosed)> showStoreReview;

}  // namespace glimmora::LocalScreens

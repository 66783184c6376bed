#pragma once

#include <string>

#include "clients/ads/ad_types.h"

/// How each format's Amazon pre-bid went, in words for the testers' console. Main thread only.
namespace glimmora::AmazonStatus {

inline constexpr const char* kNoAdUnit = "No Ad Unit provided";
inline constexpr const char* kSuccess = "Initialized successfully";

/// "Not Initialized" until one is set.
std::string Of(AdKind kind);
void Set(AdKind kind, std::string status);

}  // namespace glimmora::AmazonStatus

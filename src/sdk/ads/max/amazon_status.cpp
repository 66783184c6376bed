/*
 * Keeps one status text per ad format in a shared map without a lock; a later text replaces the
 * earlier.
 */
#include "sdk/ads/max/amazon_status.h"

#include <map>

namespace glimmora::AmazonStatus {
namespace {

std::map<AdKind, std::string> statuses;

}  // namespace

std::string Of(AdKind kind) {
    return statuses.contains(kind) ? statuses.at(kind) : "Not Initialized";
}

void Set(AdKind kind, std::string status) {
    statuses[kind] = std::move(status);
}

}  // namespace glimmora::AmazonStatus

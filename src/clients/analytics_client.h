/*
 * Declares the interface through which events and user properties are reported, with the types
 * they travel in. The two lookups return tasks, so their answers may arrive after the call has
 * returned, while the other methods hand nothing back that would tell of a failure.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/enum_names.h"

namespace glimmora {

/// Whether the device has what the analytics client needs.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
constexpr auto EnumNames(DependencyStatus) {
    return std::array{"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                      "UnavilableMissing",   "UnavailablePermission", "UnavailableUpdaterequired",
                      "UnavailableUpdating", "UnavailableOther"};
}

struct AnalyticsParameter {
    std::string name;
    // Holds exactly one of the three, so a reader has to test the type first; a default-made
    // parameter holds an empty string.
    std::variant<std::string, std::int64_t, double> value;
};

/// Events and user properties. Main thread only.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;

    virtual Task<DependencyStatus> CheckDependencies() = 0;
    /// Identifies this installation.
    virtual Task<std::string> GetAppInstanceId() = 0;
    virtual std::string Version() const = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // The list keeps its order and does not itself prevent two parameters with the same name.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace glimmora

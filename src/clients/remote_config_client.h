#pragma once

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/async/task.h"
#include "engine/base/clock.h"
#include "engine/base/enum_names.h"

namespace glimmora {

enum class LastFetchStatus { Success, Failure, Pending };
constexpr auto EnumNames(LastFetchStatus) {
    return std::array{"Success", "Failure", "Pending"};
}

enum class FetchFailureReason { None, Network, BadResponse, Refused };
constexpr auto EnumNames(FetchFailureReason) {
    return std::array{"None", "Network", "BadResponse", "Refused"};
}

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::None;
    /// When a successful one ended.
    UtcTime fetchTime{};
};

/// A request got no answer: the connection failed or timed out. An answer of the server that is refused is
/// another error.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using RemoteDefault = std::variant<bool, float, int, std::string>;

/// A remote value is a text. Its readings are the same in every language, and throw for a text of another
/// kind, for a number out of the type's range, and for null, which is no value of any type, not even a text.
struct RemoteValue {
    enum class Kind { Text, Null, Unknown };

    /// For a key that the client knows nothing of, neither an activated value nor a default.
    static RemoteValue None() { return {.kind = Kind::Unknown}; }

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const;
    /// A number with a fraction is cut to its whole part.
    int AsInt() const;
    /// Whether a parameter of the type that `like` holds keeps its value: for an unknown key, and for an
    /// empty text where a boolean or a text is read. An empty text is no number.
    bool KeepsParameter(const RemoteDefault& like) const;
    /// Throws unless the value reads as the type that `like` holds, or keeps the parameter as it is.
    void CheckReadsLike(const RemoteDefault& like) const;

    std::string text;
    Kind kind = Kind::Text;
};

struct RemoteConfigSettings {
    std::chrono::milliseconds fetchTimeout{};
    std::chrono::milliseconds minimumFetchInterval{};
};

using RemoteDefaults = std::map<std::string, RemoteDefault>;

/// Values that the publisher can change without a release. Fetched values count once they are activated,
/// and then outlast the run. Main thread only.
class IRemoteConfigClient {
public:
    virtual ~IRemoteConfigClient() = default;

    virtual Task<> SetSettings(RemoteConfigSettings settings) = 0;
    virtual Task<> SetDefaults(RemoteDefaults defaults) = 0;

    /// Asks the back end, unless the last answer is younger than `cacheExpiration`. A failure shows as an
    /// exception, or in `LastFetch` alone. An answer with a value that does not read as the type of its
    /// default is refused whole, so that the last answer that did stays.
    virtual Task<> Fetch(std::chrono::seconds cacheExpiration) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual Task<> Activate() = 0;

    /// The activated value, else the default, else `RemoteValue::None()`.
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};

}  // namespace glimmora

#pragma once

#include <memory>
#include <unordered_map>

#include "clients/local/responder.h"
#include "clients/remote_config_client.h"

namespace glimmora {

/// Fetches a JSON object from the section's "url", or takes its "values" when there is none. The last answer
/// and the activated one are kept in the preferences. An answer counts as fresh only while the section says
/// what it said then, so that a change to the services file shows at the next start.
class LocalRemoteConfig : public IRemoteConfigClient {
public:
    explicit LocalRemoteConfig(const JsonRecord& section);

    Task<> SetSettings(RemoteConfigSettings settings) override;
    Task<> SetDefaults(RemoteDefaults defaults) override;
    Task<> Fetch(std::chrono::seconds cacheExpiration) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    Task<> Activate() override;
    RemoteValue GetValue(const std::string& key) const override;

private:
    /// Each member of the activated values, found where it stands in the JSON that holds it.
    struct ActiveValues {
        ActiveValues(std::shared_ptr<const Json> holder, const Json& values);

        std::shared_ptr<const Json> holder;
        std::unordered_map<std::string_view, const Json*> members;
    };

    bool HasFreshAnswer(std::chrono::seconds cacheExpiration) const;
    /// The JSON text of the values; none when the back end refuses.
    Task<std::optional<std::string>> AskBackEnd();
    /// Refuses the answer unless each value reads as the type of its default, as the model reads it, so that
    /// one that does not is neither stored nor activated.
    void StoreAnswer(const std::string& body);
    void CheckTypes(const Json& values) const;
    /// The last answer, with its "source" and "time", as it is stored.
    std::shared_ptr<const Json> Fetched() const;
    const ActiveValues& Active() const;

    Responder _responder;
    std::string _url;
    std::string _localValues;
    std::string _source;
    std::chrono::duration<double> _timeout = std::chrono::minutes(1);
    std::map<std::string, std::string> _defaults;
    RemoteDefaults _types;
    /// Both are read from the preferences when first needed, and then kept: a wide answer takes long to
    /// parse. Activated values that are those of the last answer share it.
    mutable std::shared_ptr<const Json> _fetched;
    mutable std::optional<ActiveValues> _active;
    FetchInfo _lastFetch;
};

}  // namespace glimmora

#pragma once

#include <memory>
#include <optional>

#include "clients/local/kept_remote_config.h"
#include "clients/local/responder.h"
#include "clients/remote_config_client.h"
#include "engine/base/ref.h"

namespace glimmora {

/// Fetches a JSON object from the section's "url", or takes its "values" when there is none. The last answer
/// and the activated one are kept in files of the game's folder, where earlier versions kept them in the
/// preferences. An answer counts as fresh only while the section says what it said then, so that a change to
/// the services file shows at the next start.
///
/// An answer may be megabytes wide, so background jobs read, check and keep it, and a frame only takes what
/// they made. The first task begins to read the kept ones, and every task waits for them; until then
/// `GetValue` knows the defaults only.
class LocalRemoteConfig : public IRemoteConfigClient, public Tracked {
public:
    explicit LocalRemoteConfig(const JsonRecord& section);

    Task<> SetSettings(RemoteConfigSettings settings) override;
    Task<> SetDefaults(RemoteDefaults defaults) override;
    Task<> Fetch(std::chrono::seconds cacheExpiration) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    Task<> Activate() override;
    RemoteValue GetValue(const std::string& key) const override;

private:
    /// Ends once the kept ones are read; the first call begins it.
    Task<> Kept();
    Task<> ReadKept();
    /// Refuses a kept answer that does not read as the defaults say, as its fetch would have.
    void DropUnreadableAnswer();
    bool HasFreshAnswer(std::chrono::seconds cacheExpiration) const;
    /// In a job, which ends in a frame after the values are activated.
    Task<> KeepActive(std::shared_ptr<const RemoteValues> values);
    /// The JSON text of the values, shared so that a frame does not copy megabytes; null when the back end
    /// refuses.
    Task<std::shared_ptr<const std::string>> AskBackEnd();

    Responder _responder;
    std::string _url;
    std::string _localValues;
    std::string _source;
    std::optional<RemoteConfigFiles> _files;
    std::chrono::duration<double> _timeout = std::chrono::minutes(1);
    std::map<std::string, std::string> _defaults;
    RemoteDefaults _types;
    std::optional<Task<>> _reading;
    /// Null for none. Activated values that are those of the last answer share them.
    std::shared_ptr<const RemoteAnswer> _fetched;
    std::shared_ptr<const RemoteValues> _active;
    FetchInfo _lastFetch;
};

}  // namespace glimmora

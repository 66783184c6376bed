#pragma once

#include <functional>
#include <memory>

#include "clients/remote_config_client.h"
#include "sdk/remote/remote_config_data.h"
#include "sdk/services/service_base.h"

namespace glimmora {

/// Builds the model from the defaults assets and fills it from the remote-configuration client, once per
/// run. It counts as initialized only after a successful fetch; after any other the model keeps the
/// defaults and the values of earlier runs.
class FirebaseRemoteConfigService : public ServiceBase {
public:
    using Publisher = std::function<void(std::shared_ptr<RemoteConfigData>)>;

    /// `publish` is given the model as soon as it exists, ahead of the fetch.
    explicit FirebaseRemoteConfigService(Publisher publish)
        : ServiceBase("Firebase Remote Config", Need::Optional), _publish(std::move(publish)) {}

    /// Null until the model is built.
    const std::shared_ptr<RemoteConfigData>& ConfigData() const { return _configData; }
    bool IsConfigFetched() const { return IsInitialized(); }

private:
    Task<bool> Start(Cancellation cancellation) override;
    void OnStarted() override { _configData->PrintRemoteConfigData(); }

    std::vector<RemoteConfigDataList> LoadDefaults() const;
    Task<> BuildModel();
    Task<LastFetchStatus> Fetch();
    void UpdateParametersFromRemoteConfig(const IRemoteConfigClient& client);
    void UpdateRecords(const IRemoteConfigClient& client);

    std::optional<NorvikAdjustLevelEventContainer> ParseLevelEventContainer(std::string_view text) const;
    std::optional<NorvikAdjustLevelEventRetentionBasedContainer> ParseLevelEventRetentionBased(
        std::string_view text) const;
    std::optional<BannerRefreshViewData> ParseBannerRefreshViewData(std::string_view text) const;

    Publisher _publish;
    std::shared_ptr<RemoteConfigData> _configData;
};

}  // namespace glimmora

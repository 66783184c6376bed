#pragma once

#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/scene/component.h"
#include "sdk/remote/remote_records.h"

namespace glimmora {

/// A designer's tool: writes the text for the remote parameter "admob_banner_refresh_custom".
class BannerRefreshViewDataGenerator : public Component {
public:
    BannerRefreshViewData bannerViewData;

    /// To the log and to the clipboard.
    void GenerateJsonFromBannerViewData() const {
        const std::string json = bannerViewData.ToJson();
        Log::Info(json);
        Host::SetClipboard(json);
    }
};

}  // namespace glimmora

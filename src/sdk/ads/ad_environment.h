#pragma once

#include "sdk/ads/ad_context.h"
#include "sdk/ads/norvik_ad_strategy.h"
#include "sdk/settings/norvik_sdk_data.h"
#include "sdk/settings/norvik_sdk_settings.h"

namespace glimmora {

/// What a provider and its ads work with. All of it outlives them.
struct AdEnvironment {
    NorvikAdStrategy& strategy;
    const NorvikSdkData& data;
    const NorvikSdkSettings& settings;
    const IAdContext& context;
};

}  // namespace glimmora

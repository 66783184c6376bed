/*
 * Describes the switches that one build of the app gives to the SDK, with a default for each of
 * them, and the positions that the debugger's trigger can take. NorvikSdkSettings::FromJson starts
 * from these defaults.
 */
#pragma once

#include "clients/ads/banner_position.h"
#include "clients/attribution_client.h"
#include "engine/base/color.h"
#include "engine/base/json.h"

namespace glimmora {

enum class DebugTriggerPosition {
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    TopCenter,
    BottomCenter,
    LeftCenter,
    RightCenter,
};
// The names follow the enumerators' order, so a position added in the middle of the enum needs its
// name at the same place here.
constexpr auto EnumNames(DebugTriggerPosition) {
    return std::array{"TopLeft",   "TopRight",     "BottomLeft", "BottomRight",
                      "TopCenter", "BottomCenter", "LeftCenter", "RightCenter"};
}

/// The SDK's switches for one build of the app.
struct NorvikSdkSettings {
    static NorvikSdkSettings FromJson(const Json& asset);

    MaxBannerPosition BANNER_POSITION_APPLOVIN = MaxBannerPosition::TopLeft;
    AdMobAdPosition BANNER_POSITION_ADMOB = AdMobAdPosition::Top;
    DebugTriggerPosition DEBUGGER_TRIGGER_POSITION = DebugTriggerPosition::TopLeft;
    AttributionEnvironment ADJUST_ENVIRONMENT = AttributionEnvironment::Sandbox;
    Color BANNER_BACKGROUND_COLOR = kClear;
    /// Start-up waits for a call of `NorvikSdk::Initialize`.
    bool INITIALYZE_MANUALLY = false;
    bool DISABLE_ADAPTIVE_BANNER = false;
    bool AMAZON_TEST_MODE_ENABLED = false;
};

}  // namespace glimmora

/*
 * Fills the SDK's switches from a JSON asset, one key per field, starting from an instance that
 * holds the header's defaults.
 */
#include "sdk/settings/norvik_sdk_settings.h"

#include "engine/base/json_record.h"

namespace glimmora {

NorvikSdkSettings NorvikSdkSettings::FromJson(const Json& asset) {
    const JsonRecord record(asset);
    NorvikSdkSettings settings;
    // The keys are plain text that repeats the field names, so renaming a field does not change
    // the key looked for in the asset.
    record.Read("BANNER_POSITION_APPLOVIN", settings.BANNER_POSITION_APPLOVIN);
    record.Read("BANNER_POSITION_ADMOB", settings.BANNER_POSITION_ADMOB);
    record.Read("DEBUGGER_TRIGGER_POSITION", settings.DEBUGGER_TRIGGER_POSITION);
    record.Read("ADJUST_ENVIRONMENT", settings.ADJUST_ENVIRONMENT);
    record.Read("BANNER_BACKGROUND_COLOR", settings.BANNER_BACKGROUND_COLOR);
    record.Read("INITIALYZE_MANUALLY", settings.INITIALYZE_MANUALLY);
    record.Read("DISABLE_ADAPTIVE_BANNER", settings.DISABLE_ADAPTIVE_BANNER);
    record.Read("AMAZON_TEST_MODE_ENABLED", settings.AMAZON_TEST_MODE_ENABLED);
    return settings;
}

}  // namespace glimmora

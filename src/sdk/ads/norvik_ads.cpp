/*
 * Turns the outcome of BannerRefusal into log text, so a banner can test for a refusal and explain
 * it with one call.
 */
#include "sdk/ads/norvik_ads.h"

#include "sdk/ads/display_rules.h"

namespace glimmora {

const char* NorvikBannerAd::RefusalText(bool bypassRemoteConfigRules, const char* firstSessionText) const {
    switch (BannerRefusal(_environment.context, bypassRemoteConfigRules)) {
        case AdRefusal::None: return nullptr;
        case AdRefusal::SwitchedOff: return "Banner disabled due to setting in remote config";
        case AdRefusal::NoAds:
            return "Banner No ads is bought, banner won't be shown, make sure to destroy the banner on max "
                   "sdk to prevent background loading of ads that will never be shown";
        // The caller words the remaining refusals. Its text must not be null, since null means
        // permission.
        default: return firstSessionText;
    }
}

}  // namespace glimmora

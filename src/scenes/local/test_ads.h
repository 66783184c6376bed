#pragma once

namespace glimmora {

/// Gives the local ad networks their screens: the banner, the interstitial and the rewarded ad.
void InstallTestAds();

}  // namespace glimmora

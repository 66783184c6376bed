#pragma once

#include <string>

namespace glimmora {

namespace FirebaseHelper {
/// "Unknown", with a line in the log, when the analytics client is missing or does not say.
std::string GetFirebaseSdkVersion();
}  // namespace FirebaseHelper

namespace AdmobHelper {
/// The AdMob client does not tell its version.
inline std::string CheckAdMobDependencyVersions() {
    return "not implemented yet";
}
}  // namespace AdmobHelper

namespace AppIconSwapper {
/// Does nothing: the app has one icon.
inline void SwapAppIcon(std::string_view /*iconName*/) {}
}  // namespace AppIconSwapper

}  // namespace glimmora

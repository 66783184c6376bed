#pragma once

#include <string_view>

/// A line in the bottom left corner, over everything and across scene loads, that tells a tester which
/// versions of the app and the SDK are running.
namespace glimmora::VersionOverlay {

void Show(std::string_view sdkVersion);
void Hide();

}  // namespace glimmora::VersionOverlay

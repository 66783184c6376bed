#pragma once

#include <optional>
#include <string_view>

namespace glimmora {

class RemoteConfigData;

/// A tester's values for remote parameters, kept in the preferences under the parameters' own keys. The model
/// takes them at its next `LoadRemoteConfigOverride`.
namespace StoredOverrides {

/// Stores the text as the type that the model has for the key. False when it has none, or the text is not of
/// it.
bool ApplyOverrideWithType(std::string_view key, std::string_view value, const RemoteConfigData& model);
/// Stores the text as the first of bool, integer, real and text that it can be.
void ApplyOverride(std::string_view key, std::string_view value);

void RemoveAll(const RemoteConfigData& model);

/// With a decimal point in every language. Empty for a number that no float can hold.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace StoredOverrides

}  // namespace glimmora

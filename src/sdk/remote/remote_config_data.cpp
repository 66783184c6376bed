/*
 * Holds the remote parameters as four typed lists and looks them up by key. Getters and setters
 * share the Find helper, while Kind supplies what differs by type: the name in the log and the way
 * a value is kept in the preferences. Setters write both the model and the preferences; the
 * preferences come back into the model only through LoadRemoteConfigOverride, when the console has
 * the override switched on.
 */
#include "sdk/remote/remote_config_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "sdk/remote/remote_config_default_value_config.h"
#include "sdk/sdk_console.h"
#include "sdk/sdk_log.h"

namespace glimmora {
namespace {

namespace Keys = RemoteConfigDefaultValueConfig;

/// How the four types differ: their name in the log, and their form in the preferences.
template <class T>
struct Kind;

// The preferences keep a bool as an int. Only 1 loads as true, so a stored 0 or 2 gives false.
template <>
struct Kind<bool> {
    static constexpr std::string_view kName = "Bool";
    static bool Load(std::string_view key) { return Prefs::GetInt(key) == 1; }
    static void Store(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }
};

template <>
struct Kind<float> {
    static constexpr std::string_view kName = "Float";
    static float Load(std::string_view key) { return Prefs::GetFloat(key); }
    static void Store(std::string_view key, float value) { Prefs::SetFloat(key, value); }
};

template <>
struct Kind<std::string> {
    static constexpr std::string_view kName = "String";
    static std::string Load(std::string_view key) { return Prefs::GetString(key); }
    static void Store(std::string_view key, const std::string& value) { Prefs::SetString(key, value); }
};

template <>
struct Kind<int> {
    static constexpr std::string_view kName = "Int";
    static int Load(std::string_view key) { return Prefs::GetInt(key); }
    static void Store(std::string_view key, int value) { Prefs::SetInt(key, value); }
};

// Picks the traits from the type of the parameter's value member. Kind has no general definition,
// so a parameter of a fifth type fails to compile until it gets its own specialization.
template <class Parameter>
using KindOf = Kind<decltype(Parameter::value)>;

template <class T>
std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Strings::BoolText(value);
    } else {
        return fmt::format("{}", value);
    }
}

// Searches from the front, so with a duplicate key the first entry wins. The result points into
// the vector and is valid only until the list grows or is destroyed; it is null, after a warning,
// when the key is unknown.
template <class List>
auto* Find(List& list, std::string_view key) {
    using Parameter = typename List::value_type;
    const auto found = std::ranges::find(list, key, &Parameter::key);
    if (found == list.end()) {
        SdkLog::Warning("Remote Config {} Parameter not found: {}", KindOf<Parameter>::kName, key);
    }
    return found == list.end() ? nullptr : &*found;
}

// The type of the fallback is also the return type, which is why callers pass -1.0f or
// std::string() and not a looser literal.
template <class Parameter, class T>
T Get(const std::vector<Parameter>& list, std::string_view key, T fallback) {
    const Parameter* parameter = Find(list, key);
    return parameter ? parameter->value : fallback;
}

// Changes existing parameters only; an unknown key is logged and not added.
template <class Parameter, class T>
void Set(std::vector<Parameter>& list, std::string_view key, const T& value) {
    Parameter* parameter = Find(list, key);
    if (!parameter) return;
    try {
        // The model is changed before the preference is written, so if the store throws, the new
        // value still holds for this run but is not kept for later ones.
        parameter->value = value;
        Kind<T>::Store(key, value);
    } catch (const std::exception& error) {
        SdkLog::Error("Error setting {} parameter: {}", Strings::ToLowerAscii(Kind<T>::kName),
                      Log::EscapeMessage(error.what()));
    }
}

// Calls one visitor for all four element types, so it must be generic. Elements are passed by
// reference, which lets the override change them in place.
template <class Lists, class Visit>
void ForEachParameter(Lists& lists, Visit visit) {
    std::ranges::for_each(lists.boolParameters, visit);
    std::ranges::for_each(lists.floatParameters, visit);
    std::ranges::for_each(lists.stringParameters, visit);
    std::ranges::for_each(lists.intParameters, visit);
}

template <class Parameter>
void Append(std::vector<Parameter>& to, const std::vector<Parameter>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// Joins the lists in the order given and does not look for duplicates; ToClientDefaults is where a
// repeated key is rejected.
RemoteConfigData::RemoteConfigData(const std::vector<RemoteConfigDataList>& lists) {
    for (const RemoteConfigDataList& list : lists) {
        Append(parameters.boolParameters, list.boolParameters);
        Append(parameters.floatParameters, list.floatParameters);
        Append(parameters.stringParameters, list.stringParameters);
        Append(parameters.intParameters, list.intParameters);
    }
}

// An unknown key gives false, which the caller cannot tell from a parameter that is really false.
bool RemoteConfigData::GetBoolParameter(std::string_view key) const {
    return Get(parameters.boolParameters, key, false);
}

// An unknown key gives -1, so a caller has to treat that value as "not configured" before using it
// as a number.
float RemoteConfigData::GetFloatParameter(std::string_view key) const {
    return Get(parameters.floatParameters, key, -1.0f);
}

std::string RemoteConfigData::GetStringParameter(std::string_view key) const {
    return Get(parameters.stringParameters, key, std::string());
}

int RemoteConfigData::GetIntParameter(std::string_view key) const {
    return Get(parameters.intParameters, key, -1);
}

void RemoteConfigData::SetBoolParameter(std::string_view key, bool value) {
    Set(parameters.boolParameters, key, value);
}

void RemoteConfigData::SetFloatParameter(std::string_view key, float value) {
    Set(parameters.floatParameters, key, value);
}

void RemoteConfigData::SetStringParameter(std::string_view key, const std::string& value) {
    Set(parameters.stringParameters, key, value);
}

void RemoteConfigData::SetIntParameter(std::string_view key, int value) {
    Set(parameters.intParameters, key, value);
}

// Does nothing without a console or with the override off. It changes the plain parameters alone:
// records already parsed from text, such as the banner refresh data, keep their values. Call it
// after the client's values have been applied, or they will overwrite it.
void RemoteConfigData::LoadRemoteConfigOverride() {
    const ISdkConsole* console = ISdkConsole::Current();
    if (!console || !console->IsRemoteConfigOverrideActive()) return;

    SdkLog::Warning(
        "Remote Config override is active, overriding remote parameters with the stored preferences");
    ForEachParameter(parameters, []<class Parameter>(Parameter& parameter) {
        // A parameter without a stored preference keeps its current value; loading it anyway would
        // replace it with whatever the preferences give for a missing key.
        if (!Prefs::Has(parameter.key)) return;
        parameter.value = KindOf<Parameter>::Load(parameter.key);
        SdkLog::Info("Remote Config {} Parameter overridden: {} Value: {}", KindOf<Parameter>::kName,
                     parameter.key, Log::Escape(Text(parameter.value)));
    });
}

void RemoteConfigData::PrintRemoteConfigData() const {
    ForEachParameter(parameters, []<class Parameter>(const Parameter& parameter) {
        SdkLog::Info("{} Key: {} Value: {}", KindOf<Parameter>::kName, parameter.key,
                     Log::Escape(Text(parameter.value)));
    });
}

// This and the accessors below look the key up on each call instead of caching, so they follow
// later fetches and overrides. A missing key gives the getter's fallback, here -1.
float RemoteConfigData::AdDelayFirstSession() const {
    return GetFloatParameter(Keys::Floats::AD_DELAY_FIRST_SESSION);
}

float RemoteConfigData::Capping() const {
    return GetFloatParameter(Keys::Floats::CAPPING);
}

bool RemoteConfigData::BannerFirstSession() const {
    return GetBoolParameter(Keys::Bools::BANNER_FIRST_SESSION);
}

bool RemoteConfigData::InterstitialFirstSession() const {
    return GetBoolParameter(Keys::Bools::INTERSTITIAL_FIRST_SESSION);
}

bool RemoteConfigData::ShowBanner() const {
    return GetBoolParameter(Keys::Bools::SHOW_BANNER);
}

bool RemoteConfigData::ShowInterstitial() const {
    return GetBoolParameter(Keys::Bools::SHOW_INTERSTITIAL);
}

std::string RemoteConfigData::DynamicBiddingFloorConfig() const {
    return GetStringParameter(Keys::Strings::DYNAMIC_BIDDING_FLOOR_CONFIG);
}

// Empty text when no asset defines the key.
std::string RemoteConfigData::GetMediation() const {
    return GetStringParameter("mediation");
}

std::string RemoteConfigData::ForceUpdateInfo() const {
    return GetStringParameter(Keys::Strings::FORCE_UPDATE_INFO);
}

}  // namespace glimmora

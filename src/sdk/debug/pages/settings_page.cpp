/*
 * Fills one block with switches and a last button. The first three switches act on live objects,
 * while the other four store or delete a preference key. A toggle row calls its callback with the
 * starting value while it is being added, so building the page already hides the version, turns
 * the timers off and applies the present state of the overrides.
 */
#include "sdk/debug/pages/settings_page.h"

#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "sdk/debug/overlays/ad_debug_tracker.h"
#include "sdk/debug/sdk_debug_options.h"
#include "sdk/debug/variants/remote_overrides.h"
#include "sdk/norvik_sdk.h"
#include "sdk/sdk_switches.h"

namespace glimmora {
namespace {

constexpr Color kDangerColor = Color::Hex(0xFF9C8F);

void AddPreferenceSwitch(NorvikDebuggerBloc& bloc, std::string_view title, std::string_view key) {
    // The presence of the key is the state, not its value: off deletes it, and a key stored as 0
    // would show as on.
    const auto store = [key](bool on) { on ? Prefs::SetInt(key, 1) : Prefs::Delete(key); };
    bloc.AddToggleInfo(std::string(title) + " (need app restart)", store, Prefs::Has(key));
}

}  // namespace

void BuildSettingsPage(const BlocList& blocs, RemoteOverrides& overrides) {
    const auto showVersion = [](bool on) { on ? NorvikSdk::ShowAppVersion() : NorvikSdk::HideAppVersion(); };
    // The tracker is looked up once, as the page is built; if none is found, the switch does
    // nothing.
    const auto showTimers = [tracker = Ref(Scenes::FindComponent<AdDebugTracker>())](bool on) {
        if (tracker) tracker->ToggleDebug(on);
    };
    const auto switchOverrides = [target = Ref(overrides)](bool on) { target->SetActive(on); };

    NorvikDebuggerBloc& bloc = blocs.Add("Setting Options");
    bloc.AddToggleInfo("Toggle App Version", showVersion, false);
    bloc.AddToggleInfo("Toggle Ad Internal Info", showTimers, false);
    bloc.AddToggleInfo("Override Remote Config", switchOverrides, overrides.IsActive());
    AddPreferenceSwitch(bloc, "Disable Remote Config Cache", SdkSwitches::kDisableRemoteConfigCache);
    AddPreferenceSwitch(bloc, "Start Debug Options Panel With App", SdkSwitches::kDebugPanel);
    AddPreferenceSwitch(bloc, "Force Admob Mediation", SdkSwitches::kForceAdMob);
    AddPreferenceSwitch(bloc, "Force Applovin Mediation", SdkSwitches::kForceAppLovin);
    // It does not ask, so a finger that misses the last switch must miss it too.
    bloc.AddSlotInfo("", " ");
    bloc.AddButtonInfo("Clear Save Data", SdkDebugOptions::ClearSave, kDangerColor);
}

}  // namespace glimmora

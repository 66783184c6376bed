/*
 * Lets a tester replace remote parameter values on the device. A sheet is downloaded and parsed
 * into memory, one chosen variant is written to the preferences through StoredOverrides, and the
 * model then loads its overrides. Whether overriding is on is held twice, in a member and as the
 * presence of a preference key, and the two change together. `changed` is raised once the new
 * state is in place.
 */
#include "sdk/debug/variants/remote_overrides.h"

#include "clients/clients.h"
#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "sdk/debug/variants/sheet_address.h"
#include "sdk/debug/variants/stored_overrides.h"
#include "sdk/norvik_sdk.h"
#include "sdk/sdk_switches.h"

namespace glimmora {
namespace {

void ActivateFetchedValues() {
    // The activation is not awaited, so the callers go on at once. Without a model there is
    // nothing to activate for.
    if (NorvikSdk::GetRemoteConfigData()) Clients::RemoteConfig().Activate().Forget();
}

bool StoreValue(const std::string& key, const std::string& value) {
    // A blank cell leaves the preference as it is. If one variant stored 5 for a key and the next
    // has a blank there, the 5 remains.
    if (Strings::IsBlank(value)) {
        Log::Info("  ⊘ Skipping {} (empty value in CSV)", Log::Escape(key));
        return false;
    }
    const RemoteConfigData* model = NorvikSdk::GetRemoteConfigData();
    const bool stored = model && StoredOverrides::ApplyOverrideWithType(key, value, *model);
    if (!stored) Log::Warning("  ⚠ Parameter {} not found in RemoteConfigData", Log::Escape(key));
    return stored;
}

}  // namespace

RemoteOverrides::RemoteOverrides()
    : _isActive(Prefs::Has(SdkSwitches::kRemoteConfigOverride)),
      _lastLoadedVariant(Prefs::GetString(PREF_CURRENT_VARIANT)) {}

void RemoteOverrides::SetActive(bool active) {
    if (active) {
        SwitchOn();
    } else {
        _isActive = false;
        Log::Info("Fetching data from Firebase Remote Config...");
        ActivateFetchedValues();
        Prefs::Delete(SdkSwitches::kRemoteConfigOverride);
        ForgetCurrentVariant();
    }
    changed.Raise();
}

std::string RemoteOverrides::SavedUrl() {
    return Prefs::GetString(PREF_GOOGLE_SHEET_URL);
}

void RemoteOverrides::LoadVariantsFromClipboard() {
    const std::string address(Strings::Trim(Host::Clipboard()));
    if (address.empty()) return Log::Error("Clipboard is empty! Copy a Google Sheets URL first.");
    if (Clients::Installed().endpoints.spreadsheets.empty()) {
        return Log::Error("No sheet can be imported: the setting endpoints.spreadsheets is empty.");
    }
    if (!SheetAddress::IsSpreadsheet(address)) return Log::Error("Invalid URL! Must be a Google Sheets URL.");

    // Saved after the checks, so an unusable clipboard does not replace a good address, but before
    // the download, so an address whose download fails can be tried again from the saved one.
    Prefs::SetString(PREF_GOOGLE_SHEET_URL, address);
    Log::Info("Saved the sheet's address: {}", Log::Escape(address));
    const std::string csvUrl = SheetAddress::ConvertToCSVExportUrl(address);
    Log::Info("Loading variants from: {}", Log::Escape(csvUrl));
    DownloadAndParseVariants(csvUrl).Forget();
}

void RemoteOverrides::LoadVariantsFromSavedUrl() {
    const std::string address = SavedUrl();
    if (address.empty()) return;
    Log::Info("Auto-loading variants from saved URL: {}", Log::Escape(address));
    DownloadAndParseVariants(SheetAddress::ConvertToCSVExportUrl(address)).Forget();
}

// Takes the address by value, because the callers do not wait for the task and their own strings
// may be gone before it ends.
Task<> RemoteOverrides::DownloadAndParseVariants(std::string csvUrl) {
    // If download 1 is still running when download 2 starts, the member becomes 2. Should 1 answer
    // last, it compares 1 with 2 and leaves the sheet alone.
    const int importNumber = ++_importNumber;
    HttpRequest request;
    request.url = std::move(csvUrl);
    request.maxBodyBytes = VariantSheet::kMaxBytes;
    const Task<HttpResponse> download = Http::Send(request);
    const HttpResponse response = co_await download;

    // Comes before the look at the response, so an outdated download does not log its failure
    // either.
    if (importNumber != _importNumber) co_return;
    if (!response.Succeeded()) {
        Log::Error("Failed to download CSV: {}", Log::EscapeMessage(response.error));
        co_return;
    }
    // A text that the parser refuses gives an empty sheet, which replaces the earlier variants. A
    // failed download has returned above and keeps them.
    _sheet = VariantSheet::ParseVariantsCSV(response.body);
    changed.Raise();
}

void RemoteOverrides::ApplyVariant(std::string variantName) {
    const auto variant = _sheet.remoteConfigVariants.find(variantName);
    if (variant == _sheet.remoteConfigVariants.end())
        return Log::Error("Variant '{}' not found!", Log::Escape(variantName));

    const VariantSheet::Values& values = variant->second;
    Log::Info("Applying variant: {} with {} parameters", Log::Escape(variantName), values.size());
    std::size_t applied = 0;
    for (const auto& [key, value] : values) applied += StoreValue(key, value) ? 1 : 0;
    Log::Info("Summary: {} parameters applied, {} skipped (empty values)", applied, values.size() - applied);

    // Moved from only here, after the loop and the messages that still need the name. The last
    // message therefore reads the member.
    _lastLoadedVariant = std::move(variantName);
    Prefs::SetString(PREF_CURRENT_VARIANT, _lastLoadedVariant);
    // Must follow the loop above: switching on has the model load the overrides, so they have to
    // be stored by then. This also runs when overriding was already on, which makes the model load
    // again.
    SwitchOn();
    changed.Raise();
    Log::Info("✓ Variant '{}' applied successfully!", Log::Escape(_lastLoadedVariant));
}

void RemoteOverrides::ResetOverrides() {
    // The model supplies the keys to delete. Without one, the stored values stay in the
    // preferences.
    if (const RemoteConfigData* model = NorvikSdk::GetRemoteConfigData()) StoredOverrides::RemoveAll(*model);
    ForgetCurrentVariant();
    Prefs::Delete(PREF_GOOGLE_SHEET_URL);
    _sheet = {};
    ++_importNumber;
    ActivateFetchedValues();
    changed.Raise();
    Log::Info("Remote Config Overrides have been reset to Firebase values");
}

void RemoteOverrides::SwitchOn() {
    _isActive = true;
    Prefs::SetInt(SdkSwitches::kRemoteConfigOverride, 1);
    if (RemoteConfigData* model = NorvikSdk::GetRemoteConfigData()) model->LoadRemoteConfigOverride();
}

void RemoteOverrides::ForgetCurrentVariant() {
    _lastLoadedVariant.clear();
    Prefs::Delete(PREF_CURRENT_VARIANT);
}

}  // namespace glimmora

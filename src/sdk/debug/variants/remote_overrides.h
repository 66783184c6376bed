#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "sdk/debug/variants/variant_sheet.h"

namespace glimmora {

/// What the console's remote page does, apart from showing it: the override switch, the imported variants,
/// and the reset. The switch, the sheet's address and the current variant's name outlast the run.
class RemoteOverrides : public Tracked {
public:
    static constexpr std::string_view PREF_GOOGLE_SHEET_URL = "google_sheet_url";
    static constexpr std::string_view PREF_CURRENT_VARIANT = "current_variant";

    RemoteOverrides();

    /// After anything that the page shows has changed.
    Event<> changed;

    bool IsActive() const { return _isActive; }
    /// Switching it off leaves this run's values as they are; the next start is without overrides.
    void SetActive(bool active);

    /// Empty when there is none.
    static std::string SavedUrl();
    const std::string& CurrentVariant() const { return _lastLoadedVariant; }
    const std::vector<std::string>& AvailableVariants() const { return _sheet.availableVariants; }

    void LoadVariantsFromClipboard();
    /// Does nothing without a saved address.
    void LoadVariantsFromSavedUrl();
    /// Stores the variant's values as overrides, and switches overriding on.
    void ApplyVariant(std::string variantName);
    /// Forgets the overrides and the sheet. As with the switch, this run's values stay.
    void ResetOverrides();

private:
    Task<> DownloadAndParseVariants(std::string csvUrl);
    void SwitchOn();
    void ForgetCurrentVariant();

    bool _isActive;
    std::string _lastLoadedVariant;
    VariantSheet _sheet;
    /// A download counts only if no other, and no reset, has come after it.
    int _importNumber = 0;
};

}  // namespace glimmora

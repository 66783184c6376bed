/*
 * Runs the console window. OnMenu turns a press into a page switch or an action, and the first
 * opening builds the pages, which later ones reuse. One index links the menu, the page array and
 * the saved page number, so their orders must agree. Opening hides a live banner, and closing
 * brings it back if it was showing.
 */
#include "sdk/debug/norvik_debugger_manager.h"

#include "clients/clients.h"
#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_object.h"
#include "sdk/debug/options/debug_options_panel.h"
#include "sdk/debug/pages/info_page.h"
#include "sdk/debug/pages/settings_page.h"
#include "sdk/norvik_sdk.h"
#include "sdk/sdk_switches.h"

namespace glimmora {
namespace {

constexpr std::string_view kPageKey = "NorvikDebuggerPage";
constexpr Color kButtonDefaultColor{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color kButtonSelectedColor{1, 0.63f, 0.33f, 1};

// Gives null unless the SDK is initialized and the banner exists and is not destroyed, so callers
// need a single check.
const NorvikBannerAd* LiveBanner() {
    const NorvikSdk* sdk = NorvikSdk::Instance();
    const NorvikBannerAd* banner = sdk && sdk->IsSDKInitialized() ? NorvikSdk::NorvikBanner() : nullptr;
    return banner && !banner->IsDestroyed() ? banner : nullptr;
}

}  // namespace

void NorvikDebuggerManager::OnCreate() {
    // A second copy destroys itself before it subscribes to anything, and the first stays in
    // charge.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossLoads();
    Attach(*this, *this);
    for (int index = 0; index < kMenuSize; ++index) {
        menuButtons[index].button->clicked.Subscribe(*this, [this, index] { OnMenu(index); });
    }
}

void NorvikDebuggerManager::OnFrame() {
    // The preference alone does not show this label: the console must also have been opened in
    // this run.
    cacheDisabledLabel->SetActive(!_firstOpen && Prefs::Has(SdkSwitches::kDisableRemoteConfigCache));
    overrideActiveLabel->SetActive(_overrides.IsActive());
}

void NorvikDebuggerManager::OnMenu(int index) {
    switch (index) {
        case Unused: return Log::Info("Not implemented yet");
        case AdInspector: return OpenMaxMediationDebugger();
        case OptionsPanel: return optionsPanel->Open();
        case CloseWindow: return Close();
        // Settings, Remote and Info arrive here as 0, 1 and 2, which are also their places in the
        // page array.
        default: return TogglePage(index);
    }
}

// With 1, the Remote button is highlighted and only pages[1] is active. An index of kPageCount or
// more would leave no page showing.
void NorvikDebuggerManager::TogglePage(int index) {
    // SetupDebugger reads this back in a later run, so the console opens on the page last chosen.
    Prefs::SetInt(kPageKey, index);
    for (int i = 0; i < kMenuSize; ++i)
        menuButtons[i].image->color = i == index ? kButtonSelectedColor : kButtonDefaultColor;
    for (int i = 0; i < kPageCount; ++i) pages[i]->SetActive(i == index);
}

void NorvikDebuggerManager::OpenMaxMediationDebugger() {
    const NorvikAdProvider* provider = NorvikSdk::AdProvider();
    // A missing provider leads to MAX.
    if (provider && provider->GetMediation() == Mediation::ADMOB) {
        Clients::AdMob().OpenAdInspector([] {});
    } else {
        Clients::Max().ShowMediationDebugger();
    }
}

void NorvikDebuggerManager::StartOptionsPanel() {
    optionsPanel->EnableTrigger();
}

void NorvikDebuggerManager::OpenInternal(bool isInteractable) {
    WindowImpl::OpenInternal(isInteractable);
    if (std::exchange(_firstOpen, false)) SetupDebugger();

    const NorvikBannerAd* banner = LiveBanner();
    // Noted before the banner is hidden, or CloseInternal could not tell that it had been showing.
    _bannerStatusOnOpen = banner && banner->IsBannerShown();
    if (banner) NorvikSdk::HideBanner();
}

void NorvikDebuggerManager::CloseInternal() {
    WindowImpl::CloseInternal();
    // The banner is looked up again because it may have been destroyed while the console was open.
    if (_bannerStatusOnOpen && LiveBanner()) NorvikSdk::ShowBanner();
}

void NorvikDebuggerManager::SetupDebugger() {
    remotePage.Build(_overrides);
    BuildSettingsPage(settingsPage, _overrides);
    BuildInfoPage(infoPage);
    TogglePage(Prefs::GetInt(kPageKey));
}

}  // namespace glimmora

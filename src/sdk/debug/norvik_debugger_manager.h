#pragma once

#include <array>

#include "core/ui/window_impl.h"
#include "sdk/debug/pages/remote_page.h"
#include "sdk/sdk_console.h"

namespace glimmora {

class DebugOptionsPanel;

/// The testers' console: a menu and three pages, which are built when it first opens. It can be opened once
/// the SDK's start-up has ended, and keeps the banner hidden while it is. Create it before the facade.
class NorvikDebuggerManager : public WindowImpl, public ISdkConsole {
public:
    /// The first ones show the page of the same number.
    enum MenuItem { Settings, Remote, Info, Unused, AdInspector, OptionsPanel, CloseWindow, kMenuSize };
    static constexpr int kPageCount = Unused;

    struct MenuButton {
        Ref<Button> button;
        Ref<Image> image;
    };

    static inline Ref<NorvikDebuggerManager> Instance;

    std::array<MenuButton, kMenuSize> menuButtons;
    std::array<Ref<SceneObject>, kPageCount> pages;
    BlocList settingsPage;
    RemotePage remotePage;
    BlocList infoPage;
    Ref<DebugOptionsPanel> optionsPanel;
    /// Reminders over the game, shown whether the console is open or not.
    Ref<SceneObject> cacheDisabledLabel;
    Ref<SceneObject> overrideActiveLabel;

    void TogglePage(int index);
    /// AdMob's inspector when that is the mediation, and else MAX's.
    static void OpenMaxMediationDebugger();

    void StartOptionsPanel() override;
    void InitConsole() override { Init(); }
    bool IsRemoteConfigOverrideActive() const override { return _overrides.IsActive(); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OpenInternal(bool isInteractable) override;
    void CloseInternal() override;

    void OnMenu(int index);
    void SetupDebugger();

    RemoteOverrides _overrides;
    bool _firstOpen = true;
    /// The banner was showing when the console opened.
    bool _bannerStatusOnOpen = false;
};

}  // namespace glimmora

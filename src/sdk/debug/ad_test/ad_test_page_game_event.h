#pragma once

#include "engine/ui/controls/button.h"
#include "sdk/debug/ad_test/ad_test_page.h"

namespace glimmora {

/// Sends test events. Only the level event waits for the remote configuration.
class AdTestPageGameEvent : public AdTestPage {
public:
    Ref<Button> gameEndEvent;
    Ref<Button> coinGained;
    Ref<Button> setNoAds;

    /// Stores an install time one day from now.
    static void InjectInstallDate();

private:
    void OnCreate() override;
    void Init() override;
    void SendCoinEvent();
};

}  // namespace glimmora

#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/debug/ad_test/ad_test_page.h"

namespace glimmora {

/// Shows each kind of ad, and the time until the next interstitial.
class AdTestPageAds : public AdTestPage {
public:
    Ref<Button> showInterstitialButton;
    Ref<Button> showRewardedButton;
    Ref<Button> showBannerButton;
    Ref<Button> hideBannerButton;
    Ref<Button> appReviewButton;
    Ref<Image> interCooldownImage;
    Ref<Label> timerTxt;

private:
    void Init() override;
    void OnFrame() override;
};

}  // namespace glimmora

/*
 * Builds a test screen with a status band, two tabs and a page of buttons under each tab. The page
 * builders store their buttons and labels in the page components, which own the behaviour; the
 * code here wires up references. AdTestSceneManager receives the tab buttons and pages as two
 * parallel lists. A TabLight on each tab reads its page's active state to choose the tab's colour.
 */
#include "scenes/debug/ad_test_scene.h"

#include "scenes/debug/debug_kit.h"
#include "scenes/kit/widgets.h"
#include "sdk/debug/ad_test/ad_test_page_ads.h"
#include "sdk/debug/ad_test/ad_test_page_game_event.h"
#include "sdk/debug/ad_test/ad_test_scene_manager.h"
#include "sdk/debug/ad_test/remote_config_timeout_displayer.h"

namespace glimmora {
namespace {

using namespace kit;
using namespace debug_kit;

constexpr float kStatusHeight = 84;
constexpr float kTabsHeight = 116;
// Pages begin below both strips: 84 + 116 = 200 units down the body.
constexpr float kPageTop = kStatusHeight + kTabsHeight;

// The caption also serves as the name of the row's object.
Button& AddAction(const NorvikDebuggerBloc& bloc, const std::string& text) {
    return AddButtonRow(bloc.Object(), text, text).button;
}

void AddFetchStatus(SceneObject& body) {
    Image& band = AddPanel(body, "FetchStatus", Place::TopStrip(0, kStatusHeight), kSlate);
    auto& status = band.Object().Add<RemoteConfigTimeoutDisplayer>();
    status.bg = band;
    status.txt =
        AddText(band.Object(), "Text", Place::Fill(Insets::Symmetric(kMargin, 0)), "", kSmallText, kWhite);
}

/// Colours a tab while its page is the one that shows.
class TabLight : public Component {
public:
    Ref<Image> face;
    Ref<AdTestPage> page;

private:
    // Reads the page's state on every frame, so the colour is right however the page was switched
    // and no click has to be reported here.
    void OnFrame() override { face->color = page->Object().IsActive() ? kSun : kPaper; }
};

void AddTab(SceneObject& body, AdTestSceneManager& manager, AdTestPage& page, const std::string& text,
            float side) {
    // `side` is -1 for the left half and 1 for the right: the anchors span 0 to 0.5 or 0.5 to 1.
    // The size and offset then leave kMargin at the outer edges and between the tabs. In a body
    // 1000 wide the left tab runs from 20 to 490 and the right one from 510 to 980.
    const Place half{.position = {-side * kMargin / 4, -kStatusHeight - kMargin},
                     .size = {-1.5f * kMargin, kTouchTarget},
                     .anchorMin = {0.25f + side / 4, 1},
                     .anchorMax = {0.75f + side / 4, 1},
                     .pivot = Anchor::kTop};
    const ButtonParts tab =
        AddButton(body, text, half, {.color = kPaper, .text = text, .textSize = kBodyText, .flat = true});
    auto& light = tab.Object().Add<TabLight>();
    light.face = tab.face;
    light.page = page;
    // Button and page are appended together, so the same index in both lists means the same tab.
    // Adding to one list alone would shift the pairs after it.
    manager.pageButtons.emplace_back(tab.button);
    manager.pages.emplace_back(page);
}

AdTestPage& AddAdsPage(SceneObject& body) {
    const PageParts parts = AddPage(body, "AdsPage", kPageTop);
    auto& page = parts.root.Add<AdTestPageAds>();

    const NorvikDebuggerBloc& fullScreen = parts.blocs.Add("Full-screen ads");
    SceneObject& cooldown = AddRow(fullScreen.Object(), "Cooldown", 60);
    page.interCooldownImage = cooldown.Add<Image>(kMist, kRound);
    // The image sits on the row itself, behind its texts, and a horizontal fill lets it be drawn
    // as a bar of partial width.
    page.interCooldownImage->fill = Image::Fill::Horizontal;
    AddRowText(cooldown, "Title", Place::Fill({.right = 150}), kMutedInk).text = "Next interstitial";
    // The timer's box spans the whole row and overlaps the title's; aligning it right keeps the
    // two texts apart, as the title leaves 150 free at that end.
    page.timerTxt = AddRowText(cooldown, "Timer", Place::Fill(), kInk, Anchor::kRight);
    page.showInterstitialButton = AddAction(fullScreen, "Show Interstitial");
    page.showRewardedButton = AddAction(fullScreen, "Show Rewarded");

    const NorvikDebuggerBloc& banner = parts.blocs.Add("Banner");
    page.showBannerButton = AddAction(banner, "Show Banner");
    page.hideBannerButton = AddAction(banner, "Hide Banner");

    page.appReviewButton = AddAction(parts.blocs.Add("Store"), "App Review");
    return page;
}

AdTestPage& AddEventsPage(SceneObject& body) {
    const PageParts parts = AddPage(body, "EventsPage", kPageTop);
    auto& page = parts.root.Add<AdTestPageGameEvent>();

    const NorvikDebuggerBloc& events = parts.blocs.Add("Game events");
    page.gameEndEvent = AddAction(events, "Game End Event");
    page.coinGained = AddAction(events, "Coin Gained");

    NorvikDebuggerBloc& player = parts.blocs.Add("Player");
    page.setNoAds = AddAction(player, "Set No Ads");
    // This row carries its callback itself, so no field of the page refers to it. The function is
    // passed without a page object.
    player.AddButtonInfo("Inject Install Date", AdTestPageGameEvent::InjectInstallDate);
    return page;
}

}  // namespace

void BuildAdTestScene() {
    SceneObject& canvas = AddCanvas("AdTest");
    SceneObject& body = AddSheet(canvas, "Ad test").body;
    AddFetchStatus(body);

    auto& manager = canvas.Add<AdTestSceneManager>();
    // The page is built as an argument, so it exists before the tab that refers to it. The order
    // of these two calls sets the order in the manager's lists: Ads first, Events second.
    AddTab(body, manager, AddAdsPage(body), "Ads", -1);
    AddTab(body, manager, AddEventsPage(body), "Events", 1);
}

}  // namespace glimmora

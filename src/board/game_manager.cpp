/*
 * Ties the board's pieces to this scene's header, dialogs and results. The constructor connects
 * the pieces' events, the create and start hooks set up the header and the labels, and the frame
 * hook answers the back key and keeps the daily time current. After a win the texts are written
 * and rows hidden first; a routine then slides in the coin counter and lets the results enter. The
 * mode decides most of the wording.
 */
#include "board/game_manager.h"

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/platform/locale.h"
#include "meta/analytics/analytics.h"
#include "meta/daily/daily_countdown.h"
#include "meta/designs/background.h"
#include "meta/designs/design_manager.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/language.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

/// The word list lies between this height above the canvas's foot and the grid.
constexpr float kWordListFoot = 160;
constexpr Vec2 kWordListMargins{20, 10};

std::string LevelText() {
    return fmt::format("{} {}", Language::Get(TextKey::kLevel), StaticData::Level());
}

}  // namespace

GameManager::GameManager() {
    idle.due.Subscribe(idle, &IdleSuggestion::SuggestPerks);
    perks.ranOut.Subscribe(*this, &GameManager::ShowBuyMorePerks);
    perks.used.Subscribe(*this, [](std::string_view perkType) {
        Ferrow::Analytics::instance->BonusUsed(StaticData::Level(), perkType);
    });
    wordList.hiddenWordPaid.Subscribe(coins, &CoinFlight::UpdateCoins);
    results.rewarded.Subscribe(*this, [this] { results.view.rewardBtn->SetActive(false); });
    designProgress.collected.Subscribe(*this, [this] { StartRoutine(BumpDesignIcon()); });
}

void GameManager::OnCreate() {
    Board::OnCreate();
    header.dailyTimer->SetEnabled(StaticData::mode == Mode::Daily);
    // The player's level is the next one to win, so it passes this number only when the first
    // design is complete. If a design took 10 levels, the designs button would replace the
    // settings button from level 11.
    const bool hasDesigns = StaticData::playerData.level > DesignData::kLevelsPerDesign;
    header.settingsBtn->SetActive(!hasDesigns);
    header.changeThemeBtn->SetActive(hasDesigns);
}

void GameManager::OnStart() {
    Board::OnStart();
    ShowTitles();
    Language::SetBoardLanguage(*this);
}

void GameManager::OnFrame() {
    if (Input::BackPressed() && (canHighLightWords() || results.IsShown())) exits.BackBtn();
    Board::OnFrame();
    if (StaticData::mode == Mode::Daily) header.topTitle->text = TimerText();
}

void GameManager::SetBackground() {
    // A missing sprite counts as plain too, so a chosen index without its picture does not leave
    // the board bare.
    const bool plain = Background::idx <= 0 || !Background::sprite;
    blueBG->SetActive(plain);
    plainResultsBG->SetActive(plain);
    landscapeBG->SetEnabled(!plain);
    landscapeBG->sprite = Background::sprite;
}

void GameManager::InitiateGridSize() {
    const Vec2 canvas = CanvasSize();
    // The grid is sized first because the word list takes the space that is left below its frame.
    grid.InitiateGridSize(StandardGridHeight(_Y), canvas.x);

    const RectTransform& frame = grid.view.frame->rect;
    // The frame's position counts from the middle of the canvas, and this height from its foot. On
    // a canvas 1920 high, a frame 1000 high placed at 200 ends at 960 + 200 - 500 = 660, which
    // leaves 500 above the list's foot, less the margin.
    const float gridFoot = canvas.y / 2 + frame.position.y - frame.size.y / 2;
    wordList.view.wordContainer->rect = wordList.view.wordShadowContainer->rect = RectTransform::Pinned(
        Anchor::kBottom, {0, kWordListFoot}, Vec2(canvas.x, gridFoot - kWordListFoot) - kWordListMargins);
}

bool GameManager::HasHiddenWords() const {
    return GameSettingsSelector::ABTestHiddenWordsEnabled();
}

void GameManager::ShowTitles() {
    Label& title = *header.topTitle;
    switch (StaticData::mode) {
        case Mode::Quest: title.text = Locale::ToUpper(LevelText()); break;
        case Mode::Daily: title.text = TimerText(); break;
        // Returns before the subtitle as well, so the whole header keeps what it had.
        case Mode::None: return;
        default: title.text = Language::GetDifficultyName(StaticData::difficulty);
    }
    const bool hasSubtitle = StaticData::mode != Mode::Daily && !Plan().category.empty();
    header.subTopTitle->text = hasSubtitle ? Language::GetTheme(Plan().category) : "";
    // The title moves up to make room for a subtitle and is centred without one.
    title.align = hasSubtitle ? Anchor::kTop : Anchor::kCenter;
}

void GameManager::ShowBuyMorePerks(Perk perk) {
    // The perk's value is the index, so a new perk needs its own entry in the array.
    const PerkShop& shop = shops[static_cast<int>(perk)];
    // A shop that is not fully wired in the scene does not open.
    if (shop.HasNullReferences()) return;
    shop.Show(perk);
    shop.card->rect.scale = Vec2(0);
    Tweens::Scale(*shop.card, 1, 0.5f).Eased(Ease::OutBack);
}

void GameManager::ShowResults(const GridOutcome& outcome) {
    WriteResultTexts(outcome);
    results.view.youDidBetterThanText->SetActive(false);
    // ShowsCoins reads the amount that Results::Fill has stored, so the results must be filled
    // before this runs.
    results.view.coinsWonRow->SetActive(results.ShowsCoins());
    // The ad is checked once, here; one that becomes ready later does not bring the button back.
    results.view.rewardBtn->SetActive(outcome.offersMultiplier && NorvikSdk::IsRewardedAdReady());
    StartRoutine(ShowWinScreen());
}

void GameManager::WriteResultTexts(const GridOutcome& outcome) {
    // Settling the win has already moved the level on, so after level 12 the button names level
    // 13.
    if (StaticData::mode == Mode::Quest) texts.nextTxt->text = LevelText();
    if (StaticData::mode != Mode::Daily) return;

    Label& title = *texts.completedTxt;
    if (outcome.newBestTime) {
        title.text = Language::GetDailyPuzzle(DailyKey::kNewBestTime);
        title.Rect().position = {0, 100};
    }
    // Added to whatever the label holds, either the fixed "completed" text or the best-time title.
    // A second call without a new title would add the time twice.
    title.text += '\n' + IntToSecondsString(outcome.seconds);
    texts.nextTxt->text = Language::GetDailyPuzzle(DailyKey::kContinue);
}

Routine GameManager::ShowWinScreen() {
    co_await Seconds(0.8);
    hidePerks->SetActive(false);
    coins.SlideCounterIn();
    co_await results.Enter();
}

Routine GameManager::BumpDesignIcon() {
    SceneObject& button = *header.changeThemeBtn;
    // A player who has just earned the first design began this grid with the button hidden.
    button.SetActive(true);
    // The parent changes before the position is set, since the position is relative to the parent.
    button.SetParent(*designButtonArea);
    button.rect.position = {-190, -12};
    button.rect.size = {68, 68};
    for (float t = 0; t < 1; t += 1.5f * Clock::Delta()) {
        button.rect.scale = Vec2(bloopAC(t));
        co_await NextFrame();
    }
    button.rect.scale = Vec2(1);
    designManager->Notify();
}

// Has to run before a win is shown: WriteResultTexts overwrites the text for the next button and
// appends to the completed one, and running this afterwards would undo both.
void Language::SetBoardLanguage(GameManager& board) {
    board.idle.view.notEnoughTxt->text = Get(TextKey::kNotEnoughCoins);
    board.texts.nextTxt->text = Get(TextKey::kNext);
    board.texts.congratsTxt->text = Get(TextKey::kCongratulations);
    board.texts.tapTxt->text = Get(TextKey::kTapToContinue);
    board.texts.completedTxt->text = Locale::ToUpper(Get(TextKey::kCompleted));
    board.texts.collectBgText->text = GetTournament(TournamentKey::kCollect);
}

}  // namespace glimmora

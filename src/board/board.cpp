/*
 * Takes one grid from its set-up to its end. The constructor wires the pieces' events, OnCreate
 * prepares the pieces, and OnStart generates the grid, restores saved words and starts the
 * entrance routines. From then on each frame advances the daily countdown and, while touches are
 * allowed, the selection; a released path comes back through EndGridTouch and is accepted or
 * rejected. Win and TimeOutDailyPuzzle both pass through Finish, whose `gameFinished` flag lets
 * only the first of them take effect.
 */
#include "board/board.h"

#include "board/play/hidden_words.h"
#include "board/play/saved_words.h"
#include "board/play/word_matching.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "meta/analytics/analytics.h"
#include "meta/analytics/ferrow_manager.h"
#include "meta/audio/audio_manager.h"
#include "meta/launch/play_pace.h"
#include "meta/menu/banner_request.h"
#include "puzzle/board/grid_generator.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"
#include "tutorial/words/word_tutorial_model.h"

namespace glimmora {
namespace {

constexpr int kNotificationPermissionLevel = 4;

}  // namespace

Board::Board() {
    selection.released.Subscribe(*this, &Board::EndGridTouch);
    selection.idled.Subscribe(idle, &IdleSuggestion::CountIdleFrame);
    selection.touchedGrid.Subscribe(idle, &IdleSuggestion::Reset);
    perks.hinting.Subscribe(idle, &IdleSuggestion::Reset);
}

void Board::OnCreate() {
    AGameManager::OnCreate();
    ReadRemoteValues();
    topWord.SetUp();
    praise.SetUp();
    idle.SetUp();
    tutorial.SetUp();
    coins.SetUp();
    gift.SetUp();
    results.view.winScreen->SetActive(false);
    // The countdown exists in the daily mode alone, and the other methods test for its presence
    // instead of the mode. That also keeps TimeOutDailyPuzzle from opening `lostContainer` on a
    // board where it has been destroyed.
    if (StaticData::mode == Mode::Daily) {
        _countdown.emplace(StaticData::difficulty);
    } else {
        lostContainer->Object().Destroy();
    }
    SetBackground();

    ApplyPlayPace();
    if (StaticData::playerData.level == kNotificationPermissionLevel) {
        FerrowManager::AskForNotificationPermission();
    }
}

void Board::ReadRemoteValues() {
    hint_amount_rewarded = FerrowManager::GetRemoteInt("hint_amount_rewarded", hint_amount_rewarded);
    hint_amount_rewardedText->text = fmt::format("x{}", hint_amount_rewarded);
    hint_amount_purchase = FerrowManager::GetRemoteInt("hint_amount_purchase", hint_amount_purchase);
    StaticData::hintPrice = FerrowManager::GetRemoteInt("one_hint_price", StaticData::hintPrice);
}

void Board::OnStart() {
    ReportModeOpened();
    GenerateGrid();
    grid.InitiateGridLetters();
    // Before the list is made, which must not hide a word that is already found.
    if (SavesProgress()) LoadProgression();
    Object().Get<BannerRequest>()->TryShowBanner();
    wordList.InitiateWordContainer(CountHiddenWords());

    StartRoutine(grid.BloopGrid(transitingbg));
    StartRoutine(PlayIntro());
    StartRoutine(wordList.BloopPlacements(transitingbg));
    // LoadProgression ran before the list was made and marked the words only on the grid, so they
    // are struck off here.
    for (const int word : _WordsIdxFound) wordList.Strike(word);
    // Last, since it reports the number of hidden words.
    Ferrow::Analytics::instance->GameStartedEvent();
}

void Board::GenerateGrid() {
    _plan = PlanGrid(RowsWithoutMode());
    // InitiateGridSize works from `_Y`, so the planned rows have to be stored before the call.
    _Y = _plan.rows;
    InitiateGridSize();
    Object().Get<GridGenerator>()->GenerateGrid(_plan.category, _plan.wordTarget);
    // A hand-made level brings its own rows and columns.
    InitiateGridSize();
    if (!GameSettingsSelector::UseSeededLevels && !StaticData::shouldShowTutorial) ShuffleWords(*this);
}

// Saved words are indices into `_WordPlacementDatas`, so the grid must have been generated by now.
void Board::LoadProgression() {
    for (const int word : SavedWords::Load(*this)) {
        // AllWordsFound compares counts, so a word entered twice would end the grid one word
        // early.
        if (IsFound(*this, word)) continue;
        _WordsIdxFound.push_back(word);
        bars.Highlight(_WordPlacementDatas[word]);
    }
}

int Board::CountHiddenWords() const {
    const bool farEnough = StaticData::playerData.level > HiddenWords::kMaxConsLvlWithoutHiddWords;
    if (StaticData::mode != Mode::Quest || !farEnough || !HasHiddenWords()) return 0;
    return HiddenWords::CountForLevel(hiddenWordsCurve);
}

Routine Board::PlayIntro() {
    // The grid is announced, and a win looked for, only after the letters have made their
    // entrance.
    co_await grid.BloopLetters(transitingbg);
    generating = false;
    TriggerGridGenerated(*this);
    // Otherwise a win is looked for only after a touch; this covers a grid whose restored words
    // already complete it.
    if (AllWordsFound()) Win();
    if (GameSettingsSelector::NewFtue) co_return;

    Log::Info("HERE : {}", Strings::BoolText(StaticData::shouldShowTutorial));
    if (StaticData::shouldShowTutorial) StartRoutine(tutorial.LaunchTutorial());
}

void Board::OnFrame() {
    UpdateDailyTimer();
    if (canHighLightWords() && WordTutorialModel::CanInteract()) selection.Step();
}

void Board::UpdateDailyTimer() {
    // The clock stands still once the grid has ended, so TimerText keeps the value it ended on.
    if (!_countdown || gameFinished) return;
    _countdown->Advance(Clock::Delta());
    if (_countdown->HasRunOut()) TimeOutDailyPuzzle();
}

void Board::EndGridTouch(const std::vector<IVec2>& path) {
    const std::optional<int> word = MatchWord(*this, path);
    grid.ShowSelected({});
    // A matching word also needs the tutorial's consent for its last cell. Without that it is
    // treated like a wrong one.
    if (word && WordTutorialModel::CanSelectCell(_Cells[path.back()])) {
        AcceptWord(*word, path);
    } else {
        PlaySound(Sounds::BadWord);
        bars.HideLive();
        topWord.Reject();
    }
    perks.RefreshPerkButtons();
    if (AllWordsFound()) Win();
}

void Board::AcceptWord(int word, const std::vector<IVec2>& path) {
    for (const IVec2 cell : path) grid.SetLetterColor(cell, 0);
    praise.CountWord();
    // Comes before the word joins `_WordsIdxFound`, so whatever runs inside this call does not
    // find it there yet.
    TriggerWordFound(_WordPlacementDatas[word]);
    // Must come before the save check below, which has to count this word: with 7 of 8 words
    // found, the eighth makes the counts equal, nothing is saved, and EndGridTouch goes on to Win.
    _WordsIdxFound.push_back(word);

    hints.RemoveMarker(word);
    bars.KeepLive();
    StartRoutine(grid.BloopHighLightedLetters(path));
    topWord.Accept(_WordStrings[word]);
    wordList.IsHidden(word) ? PlaySound(Sounds::FindHiddenWord) : PlaySound(Sounds::GoodWordGeneric, 0.3f);
    wordList.Strike(word);
    // The win that follows forgets the grid's words.
    if (SavesProgress() && !AllWordsFound()) SavedWords::SaveLevelProgression(*this);
}

void Board::Win() {
    if (gameFinished) return;
    // Sets the flag before the grid is settled, so a second call returns at once and the same grid
    // is not settled twice.
    Finish();
    rewarded_coin_multiplier =
        FerrowManager::GetRemoteInt("rewarded_coin_multiplier", rewarded_coin_multiplier);
    const GridOutcome outcome =
        SettleWonGrid(static_cast<int>(_Words.size()), _countdown ? _countdown->Elapsed() : 0);
    results.Fill(outcome);
    ShowResults(outcome);
}

void Board::TimeOutDailyPuzzle() {
    if (gameFinished || !_countdown) return;
    Finish();
    lostContainer->Open();
}

void Board::Finish() {
    gameFinished = true;
    selection.Cancel();
    idle.Reset();
}

bool Board::SavesProgress() const {
    return Object().Get<GridGenerator>()->ShouldSaveProgress();
}

Vec2 Board::CanvasSize() const {
    return grid.view.frame->GetInParents<Canvas>()->Object().Extent();
}

}  // namespace glimmora

#pragma once

#include "board/ending/countdown.h"
#include "board/ending/exits.h"
#include "board/ending/results.h"
#include "board/first_level_tutorial.h"
#include "board/grid_plan.h"
#include "board/perks/idle_suggestion.h"
#include "board/perks/perks.h"
#include "board/play/praise.h"

namespace glimmora {

/// The play that both boards share. It sets a grid up, and passes what happens in one piece on to the others;
/// the pieces do the work. A board fills in the few steps in which the layouts differ.
///
/// Its object also carries a `GridGenerator` and a `BannerRequest`. The scene fills each piece's `view`.
class Board : public AGameManager {
public:
    BoardCurves curves;

    LetterGrid grid{Shared()};
    WordBars bars{Shared(), grid};
    TopWord topWord{Shared()};
    Selection selection{Shared(), grid, bars, topWord};
    WordList wordList{Shared()};
    Praise praise{Shared()};

    Hints hints{Shared(), grid, bars, wordList};
    Simplifier simplifier{Shared(), grid};
    HalfTurn halfTurn{Shared(), grid, bars, selection};
    Perks perks{Shared(), hints, simplifier, halfTurn};
    IdleSuggestion idle{Shared()};
    FirstLevelTutorial tutorial{Shared(), grid, hints};

    CoinFlight coins{Shared()};
    DesignProgress designProgress{Shared()};
    Gift gift{Shared(), coins};
    Results results{Shared(), coins, designProgress, gift};
    Exits exits{Shared()};

    /// The chance of hidden words, over the run of levels without any.
    Curve hiddenWordsCurve;
    Ref<Label> hint_amount_rewardedText;
    /// Removed outside the daily puzzle.
    Ref<Panel> lostContainer;
    /// The intro waits for as long as this is set, for a scene whose background has an entrance of its own.
    bool transitingbg = false;

    /// A grid ends once: after either of these, both do nothing.
    void Win() final;
    /// Only a daily puzzle can be lost.
    void TimeOutDailyPuzzle() final;
    /// Has nothing to do: the scenes keep their top rows inside the safe area.
    void ManageNotch() {}

protected:
    Board();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// The rows of a grid when no game has been chosen.
    virtual int RowsWithoutMode() const = 0;
    /// Sizes the grid and the word list for `_Y` rows. Called before the grid is generated, and again after.
    virtual void InitiateGridSize() = 0;
    /// For a quest level of a player who is far enough for them.
    virtual bool HasHiddenWords() const { return true; }
    virtual void ShowResults(const GridOutcome& outcome) = 0;

    const GridPlan& Plan() const { return _plan; }
    /// In canvas units.
    Vec2 CanvasSize() const;
    /// Empty outside the daily puzzle.
    std::string TimerText() const { return _countdown ? _countdown->Text() : ""; }

private:
    BoardPiece::Context Shared() { return {*this, curves}; }
    bool SavesProgress() const;
    bool AllWordsFound() const { return !_Words.empty() && _WordsIdxFound.size() == _Words.size(); }

    void ReadRemoteValues();
    void GenerateGrid();
    void LoadProgression();
    int CountHiddenWords() const;
    Routine PlayIntro();

    void UpdateDailyTimer();
    void EndGridTouch(const std::vector<IVec2>& path);
    void AcceptWord(int word, const std::vector<IVec2>& path);
    void Finish();

    GridPlan _plan;
    std::optional<Countdown> _countdown;
};

}  // namespace glimmora

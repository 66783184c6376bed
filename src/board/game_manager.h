#pragma once

#include "board/board.h"
#include "board/perks/perk_shop.h"

namespace glimmora {

class DesignManager;

/// The board of the scene "Board2". It writes its own titles and results, and answers the back key.
class GameManager : public Board {
public:
    GameManager();

    struct Header {
        Ref<Label> topTitle;
        Ref<Label> subTopTitle;
        Ref<Image> dailyTimer;
        /// One or the other is shown.
        Ref<SceneObject> settingsBtn;
        Ref<SceneObject> changeThemeBtn;
    } header;

    /// The labels that the board writes on its results and dialogs.
    struct Texts {
        Ref<Label> completedTxt;
        Ref<Label> nextTxt;
        Ref<Label> congratsTxt;
        Ref<Label> tapTxt;
        Ref<Label> collectBgText;
    } texts;

    /// The plain background and its twin behind the results, and the picture of a chosen design.
    Ref<SceneObject> blueBG;
    Ref<SceneObject> plainResultsBG;
    Ref<Image> landscapeBG;
    /// The row of perk buttons.
    Ref<SceneObject> hidePerks;
    /// By `Perk`.
    std::array<PerkShop, 3> shops;

    Ref<DesignManager> designManager;
    /// The part of the results panel that takes the designs button once a design has been earned.
    Ref<SceneObject> designButtonArea;

    void SetBackground() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    int RowsWithoutMode() const override { return 11; }
    void InitiateGridSize() override;
    bool HasHiddenWords() const override;
    void ShowResults(const GridOutcome& outcome) override;

    void ShowTitles();
    void ShowBuyMorePerks(Perk perk);
    void WriteResultTexts(const GridOutcome& outcome);
    Routine ShowWinScreen();
    Routine BumpDesignIcon();
};

namespace Language {

/// Fills the board's fixed labels.
void SetBoardLanguage(GameManager& board);

}  // namespace Language
}  // namespace glimmora

/*
 * Switches the header to the container of the mode in play and fills its labels from the static
 * game state. Render does this at start and has to be called again after a change of mode, theme,
 * difficulty or level, while the daily timer is rewritten on every frame.
 */
#include "meta/results/display_header.h"

#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "puzzle/words/language.h"

namespace glimmora {
namespace {

void SetAll(const std::vector<Ref<Label>>& labels, const std::string& text) {
    for (const Ref<Label>& label : labels) label->text = text;
}

}  // namespace

void DisplayHeader::Render() {
    const Mode mode = StaticData::mode;
    questContainer->SetActive(mode == Mode::Quest);
    freeContainer->SetActive(mode == Mode::Free);
    themeContainer->SetActive(mode == Mode::Theme);
    dailyContainer->SetActive(mode == Mode::Daily);

    if (mode == Mode::Free || mode == Mode::Theme)
        SetAll(difficultyTexts, Language::GetDifficulty(StaticData::difficulty));
    if (mode == Mode::Theme) SetAll(themes, Language::GetTheme(StaticData::Theme()));
    // A quest's category follows from the level, not from the chosen theme.
    if (mode == Mode::Quest)
        SetAll(themes, Language::GetTheme(StaticFunction::QuestModeCategory(StaticData::Level())));
}

void DisplayHeader::OnFrame() {
    // Without a board the label keeps its last text.
    if (StaticData::mode == Mode::Daily && AGameManager::Instance)
        timerText->text = AGameManager::Instance->GetTimer();
}

}  // namespace glimmora

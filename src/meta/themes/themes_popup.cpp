/*
 * Sets up the difficulty tabs and builds the sorted tiles once, at start. From then on a change of
 * tab goes to the menu and refreshes the states of the tiles kept in _views, without rebuilding or
 * reordering them. A click on a tile is passed to the menu with its category and index.
 */
#include "meta/themes/themes_popup.h"

#include <algorithm>

#include "engine/platform/locale.h"
#include "engine/ui/controls/toggle.h"
#include "meta/menu/menu_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {
namespace {

struct Entry {
    ThemeData data;
    ThemeState state;
};

bool ComesBefore(const Entry& a, const Entry& b) {
    // Owned themes come first: when the two differ, a goes ahead exactly if b is the locked one.
    if (a.state.locked != b.state.locked) return b.state.locked;
    return Locale::Compare(Language::GetTheme(a.data.category), Language::GetTheme(b.data.category)) < 0;
}

}  // namespace

void ThemesPopup::OnStart() {
    InitializeToggles();
    InitializeViews();
}

void ThemesPopup::InitializeToggles() {
    for (const auto& tab : difficultyGroup) {
        Toggle& toggle = *tab->Object().Get<Toggle>();
        const Difficulty difficulty = tab->difficulty;
        // Set before the subscription, so that the starting position is not handled as a choice by
        // the player.
        toggle.SetOn(difficulty == StaticData::difficulty);
        toggle.valueChanged.Subscribe(*this, [this, difficulty](bool isOn) {
            // A tab that is switched off reports a change as well, and is ignored.
            if (isOn) OnToggleChanged(difficulty);
        });
    }
}

void ThemesPopup::InitializeViews() {
    RefreshThemePrice();
    std::vector<Entry> entries;
    int index = 0;
    for (const std::string& category : DictionnaryManager::instance->Categories()) {
        // Counted before unset themes are dropped, and kept through the sort, because lock and
        // price depend on the place in the full list.
        const Entry entry{settings.GetTheme(category), ThemeState::Of(category, index++)};
        if (entry.data.isSet()) entries.push_back(entry);
    }
    std::ranges::stable_sort(entries, ComesBefore);

    for (const Entry& entry : entries) {
        ThemeView& view = Instantiate(tileTemplate, *scrollRect->content);
        view.Object().name = entry.data.category;
        view.SetData(entry.data);
        view.SetState(entry.state);
        view.Clicked.Subscribe(*this, &ThemesPopup::ViewOnClicked);
        _views.emplace_back(view);
    }
}

void ThemesPopup::OnToggleChanged(Difficulty difficulty) {
    // The menu has to take the choice first, as the refresh reads the wins at
    // `StaticData::difficulty`.
    MenuManager::instance->ChoseThemeDifficulty(difficulty);
    UpdateViews();
}

void ThemesPopup::ViewOnClicked(ThemeView& view) {
    MenuManager::instance->ClickOnThemePack(view.Data().category, view.State().index);
}

void ThemesPopup::UpdateViews() {
    // Neither lock nor name depends on the difficulty, so the order of the tiles still holds.
    for (const auto& view : _views)
        view->SetState(ThemeState::Of(view->Data().category, view->State().index));
}

}  // namespace glimmora

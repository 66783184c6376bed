/*
 * Builds the grid of tiles anew on each Rebuild. ListedThemes settles the order, Rebuild the
 * places and the height of the container, and AddTile the look of a tile and its click. The price
 * step is refreshed before the tiles are made, since they show their price.
 */
#include "meta/themes/theme_list.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/platform/locale.h"
#include "meta/menu/menu_manager.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"
#include "puzzle/words/language.h"

namespace glimmora {
namespace {

constexpr int kColumns = 3;
constexpr float kGap = 15;
/// A tile's name stands in the gap below it.
constexpr float kRowGap = 70;

struct Entry {
    std::string category;
    std::string name;
    ThemeState state;
};

std::vector<Entry> ListedThemes() {
    std::vector<Entry> owned;
    std::vector<Entry> locked;
    int index = 0;
    for (const std::string& category : DictionnaryManager::instance->Categories()) {
        // The index moves on for a blank category too, before it is skipped: prices go by the
        // place in the full list.
        const Entry entry{category, Language::GetTheme(category), ThemeState::Of(category, index++)};
        if (Strings::IsBlank(category)) continue;
        const auto isEarlier = [&](const Entry& other) {
            return Locale::Compare(other.name, entry.name) < 0;
        };
        if (entry.state.locked) {
            // Kept in list order, which is also the order of price, as the price grows with the
            // index.
            locked.push_back(entry);
        } else {
            // A binary search finds the first name that is not earlier, so the owned themes stay
            // sorted after each insertion.
            owned.insert(std::ranges::partition_point(owned, isEarlier), entry);
        }
    }
    owned.insert(owned.end(), locked.begin(), locked.end());
    return owned;
}

}  // namespace

float ThemeList::TileSide(float listWidth) {
    // Three tiles and four gaps make up the width: 360 gives (360 - 60) / 3 = 100.
    return (listWidth - (kColumns + 1) * kGap) / kColumns;
}

void ThemeList::Rebuild() {
    MarkDifficulty();
    RefreshThemePrice();
    themeScrollContainer->DestroyChildren();

    const float side = TileSide(themeScrollContainer->Extent().x);
    const Vec2 pitch{side + kGap, side + kRowGap};
    int count = 0;
    for (const Entry& entry : ListedThemes()) {
        // The fifth tile has count 4, so column 1 and row 1. With a side of 100 its corner is at
        // 15 + 115 = 130 across and 15 + 170 = 185 down; the sign of the latter is turned below,
        // as y runs upwards.
        const Vec2 corner = Vec2(kGap) + pitch * Vec2(count % kColumns, count / kColumns);
        AddTile(entry.category, entry.state).Rect() =
            RectTransform::Pinned(Anchor::kTopLeft, {corner.x, -corner.y}, Vec2(side));
        ++count;
    }
    const int rows = count / kColumns + 1;
    themeScrollContainer->rect.size.y = kGap + pitch.y * static_cast<float>(rows) + footRoom;
}

void ThemeList::MarkDifficulty() {
    // The tabs must be wired in the order of these four numbers, and a missing one makes `at`
    // throw.
    const Label& tab = *difficultyTabs.at(ByDifficulty<const int>(StaticData::difficulty, 0, 1, 2, 3));
    themeSelector->SetParent(*tab.Object().Parent());
    selectorLabel->text = tab.text;
}

ThemeView& ThemeList::AddTile(const std::string& category, const ThemeState& state) {
    ThemeView& tile = Instantiate(tileTemplate, *themeScrollContainer);
    tile.Object().name = category;

    ThemeData data{category};
    const auto picture = std::ranges::find(themeSprites, category, &Sprite::Name);
    if (picture != themeSprites.end()) {
        data.enabled = *picture;
        // Colours repeat when there are fewer of them than pictures: with four, the fifth picture
        // takes the first colour. At least one is needed.
        tile.plate->color = themeColors[(picture - themeSprites.begin()) % themeColors.size()];
    }
    tile.SetData(data);
    tile.SetState(state);
    // The handler keeps copies, since the entry that these come from is gone once Rebuild returns.
    tile.Clicked.Subscribe(*this, [category, index = state.index](ThemeView&) {
        MenuManager::instance->ClickOnThemePack(category, index);
    });
    return tile;
}

}  // namespace glimmora

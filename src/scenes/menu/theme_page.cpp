/*
 * Builds the theme page: a header, a bar of difficulty tabs and a scrolling list of theme tiles.
 * The page itself carries the ThemeList component, which receives the tabs, the selector, the
 * scroll content, the sprites and the colours. Tiles are not made here; the list is given
 * AddThemeTile as the template to make them with. Clicks on the tabs and the back button go to the
 * MenuManager, which holds the list as themeList, while a click on a tile goes to its own
 * ThemeView.
 */
#include "scenes/menu/theme_page.h"

#include "engine/platform/locale.h"
#include "meta/menu/difficulty_labels.h"
#include "meta/themes/theme_list.h"
#include "puzzle/words/language.h"
#include "puzzle/words/text_keys.h"
#include "scenes/dialogs/coin_counter.h"
#include "scenes/kit/buttons.h"
#include "scenes/menu/menu_parts.h"

namespace glimmora {

using namespace kit;

namespace {

// The bar reaches from 128 to 236 and the list starts 6 below it, at 242. The header must end
// above 128: its back button ends at 110.
constexpr float kTabsTop = 128;
constexpr float kTabsHeight = 108;
constexpr float kTabRadius = 28;
constexpr float kTileRadius = 28;
/// The card reaches so far below the tile's square, for the name.
constexpr float kNameRoom = 56;

void AddProgress(SceneObject& square, ThemeView& view) {
    // The strip is 44 high: 32 for the text, 10 for the bar and 2 between them.
    SceneObject& progress = square.AddChild("Progress", Place::BottomStrip(18, 44, 20));
    view.availableContent = progress;
    view.progressionLabel = AddText(progress, "Wins", Place::TopStrip(0, 32), "", 24);
    view.fill =
        AddProgressBar(progress, "Bar", Place::BottomStrip(0, 10), kGreen, kInk.WithAlpha(0.16f)).fill;
}

void AddPrice(SceneObject& square, ThemeView& view) {
    SceneObject& locked = square.AddChild("Locked");
    view.lockedContent = locked;
    // The pill spans 14 to 62 above the bottom, over the same area as the progress strip. The two
    // belong to different states of a tile, locked and available.
    const CoinPillParts price =
        AddCoinPill(locked, "Price", Place::Pinned(Anchor::kBottom, {0, 14}, {132, 48}));
    price.root.Get<Image>()->color = kInk;
    view.costLabel = price.amount;

    SceneObject& disc =
        AddPanel(locked, "Lock", Place::Pinned(Anchor::kTopRight, {-14, -14}, {44, 44}), kSlate, kRound)
            .Object();
    AddPicture(disc, "Icon", Place::Centered({}, {30, 30}), Icon("lock"));
}

ThemeView& AddThemeTile(SceneObject& list) {
    // The tile is a square whose side follows from the width of the list, so the list must have
    // its final width when tiles are made.
    const float side = ThemeList::TileSide(list.Extent().x);
    auto& view = list.AddChild("Theme", Place::Centered({}, Vec2(side))).Add<ThemeView>();
    // The negative inset extends the button 56 below the square, so the name can be clicked too.
    const PlainButtonParts open = AddPlainButton(view.Object(), "Open", Place::Fill({.bottom = -kNameRoom}));
    open.button.clicked.Subscribe(view, &ThemeView::ButtonClick);

    SceneObject& card = AddCard(open.content, "Card", Place::Fill(), kTileRadius).Object();
    // Lies from 5 to 51 above the card's bottom, within the 56 units added for the name.
    view.nameLabels = {AddText(card, "Name", Place::BottomStrip(5, 46, 10), "", kSmallText)};

    SceneObject& square = card.AddChild("Square", Place::TopStrip(0, side));
    // Set in by 7, with a radius smaller by the same 7, so its corners run parallel to those of
    // the card.
    view.plate = AddPanel(square, "Plate", Place::Fill(Insets::All(7)), kMist, kTileRadius - 7);
    const float margin = side * 0.1f;
    // The 68 keeps the picture clear of the progress strip, which ends at 18 + 44 = 62. The other
    // sides get a tenth of the tile, for instance 30 on a side of 300.
    view.availableIcon =
        AddPicture(square, "Picture", Place::Fill({margin, margin, margin, 68}), Picture("sparkle"));
    AddProgress(square, view);
    AddPrice(square, view);
    return view;
}

Label& AddTabText(SceneObject& tab, std::string text, Color color) {
    return AddText(tab, "Label", Place::Fill(Insets::All(8)), std::move(text), kSmallText, color);
}

void AddDifficultyTabs(SceneObject& page, MenuManager& menu, ThemeList& list) {
    SceneObject& bar =
        AddPanel(page, "Difficulties", Place::TopStrip(kTabsTop, kTabsHeight, 15), kGlass, kTabRadius)
            .Object();
    for (const auto& [difficulty, slot] : DifficultyTabs(6)) {
        const PlainButtonParts tab = AddPlainButton(bar, DifficultyObjectName(difficulty), slot);
        // The difficulty is copied into the handler, because the pair it is bound to lasts no
        // longer than the loop.
        tab.button.clicked.Subscribe(menu,
                                     [&menu, chosen = difficulty] { menu.ChoseThemeDifficulty(chosen); });
        const std::string text = Language::GetDifficultyName(difficulty) + "\n" + GridSizeText(difficulty);
        // The labels are stored in the order of the difficulties, so the index in difficultyTabs
        // matches the position in the bar.
        list.difficultyTabs.emplace_back(AddTabText(tab.content, text, kWhite));
    }
    // Added after the tabs, with a label of its own in dark ink, since the white of the tab texts
    // is meant for the glass bar. The radius is smaller by 6, the inset of the tabs.
    list.themeSelector = AddPanel(bar, "Selector", Place::Fill(), kSun, kTabRadius - 6).Object();
    list.selectorLabel = AddTabText(*list.themeSelector, "", kInk);
}

void AddHeader(SceneObject& page, MenuManager& menu) {
    AddRoundButton(page, "Back", Place::Pinned(Anchor::kTopLeft, {24, -22}, {88, 88}), kGlass, Icon("back"))
        .button.clicked.Subscribe(menu, &MenuManager::ToggleThemeContainer);
    Place between = Place::TopStrip(28, 76, 184);
    // Shifts the title left, as the coins take more room than the back button. The margins of 184
    // become 132 and 236, against 112 taken on the left and 224 on the right.
    between.position.x = -52;
    AddCaption(page, "Title", between, Locale::ToUpper(Language::Get(TextKey::kThemes)), kTitleText).align =
        Anchor::kLeft;
    AddCoinCounter(AddCoinPill(page, "Coins", Place::Pinned(Anchor::kTopRight, {-24, -32}, {200, 68})));
}

}  // namespace

SceneObject& AddThemePage(SceneObject& parent, MenuManager& menu) {
    SceneObject& page = parent.AddChild("ThemePage");
    auto& list = page.Add<ThemeList>();
    menu.themeList = list;
    AddHeader(page, menu);
    AddDifficultyTabs(page, menu, list);

    const Place below = Place::Fill({.top = kTabsTop + kTabsHeight + 6});
    list.themeScrollContainer = AddScrollView(page, "List", below).content;
    // Leaves space as high as the banner at the foot of the list.
    list.footRoom = kBannerHeight;
    list.tileTemplate = AddThemeTile;
    // The loop keeps the temporary catalogue alive until it ends. The purchase dialog fills its
    // settings from the same function, so both see the themes in the same order.
    for (const ThemeData& theme : ThemeCatalogue().themes) list.themeSprites.push_back(theme.enabled);
    for (const Color color : {kSky, kSun, kGreen, kPink, kTeal, kOrange, kViolet}) {
        // Goes 22 percent of the way from paper to the colour, which gives pale tints: a channel
        // of 1 in paper and 0.5 in the colour becomes 0.89.
        list.themeColors.push_back(Lerp(kPaper, color, 0.22f));
    }
    return page;
}

}  // namespace glimmora

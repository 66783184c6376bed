/*
 * Makes the pieces from which a menu is put together: the controllers, the backdrop, the wiring of
 * shortcuts, the daily buttons, the theme on offer and the difficulty tabs. AddMenuControllers
 * comes first, since the Connect functions and AddMenuWheel write into the controllers or
 * subscribe them to clicks. The functions that build widgets size them from their parent or from a
 * given height, which lets layouts of different proportions share them.
 */
#include "scenes/menu/menu_parts.h"

#include "engine/platform/display.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "meta/coins/display_player_coins.h"
#include "meta/menu/difficulty_labels.h"
#include "scenes/kit/widgets.h"
#include "scenes/wheel/wheel_screen.h"

namespace glimmora {

using namespace kit;

MenuControllers AddMenuControllers() {
    // The menu is created before the daily manager, and the order of these two lines has to stay.
    auto& menu = Scenes::Create("MenuManager").Add<MenuManager>();
    auto& daily = Scenes::Create("DailyPuzzleManager").Add<DailyPuzzleManager>();
    // The keys run from 0 to 1 and the values swing to either side of zero, ever less: 1, -1, 0.7,
    // -0.4. Starting and ending at 0 leaves no offset behind.
    daily.shakeAC = {{0, 0}, {0.15f, 1}, {0.4f, -1}, {0.62f, 0.7f}, {0.82f, -0.4f}, {1, 0}};
    // Two hops, the second lower: up to 1, back to 0, up to 0.6 and back to 0 at 0.8.
    daily.bounceAC = {{0, 0, 8}, {0.2f, 1}, {0.42f, 0}, {0.6f, 0.6f}, {0.8f, 0}};
    return {menu, daily};
}

Image& AddMenuBackdrop(SceneObject& canvas, const Sprite& picture) {
    // The scale goes on a frame around the picture, so it still holds after the menu has resized
    // the picture itself. On a canvas 2400 high it is 2400 / 1920 = 1.25, which brings a picture
    // of 1920 units to the full 2400.
    SceneObject& frame = canvas.AddChild("BackdropFrame");
    // On a narrow screen the menu makes the picture 1920 units high, whatever the canvas.
    if (Display::Aspect() <= 0.5f) frame.rect.scale = Vec2(canvas.Extent().y / 1920);
    Image& backdrop = AddBackdrop(frame, picture);
    // A wide screen loses more of the sky than of the scenery.
    backdrop.Rect() = Place::Pinned({0.5f, Display::Aspect() <= 0.5f ? 0.5f : 0.25f}, {}, canvas.Extent());
    return backdrop;
}

void ConnectDaily(const Shortcut& entry, DailyPuzzleManager& daily) {
    Localize(entry.caption, {"Menu", "daily"});
    daily.dailyPuzzleButton = entry.parts.Object();
    daily.giftDot = AddNoticeDot(entry.parts.Object(), "Dot").Object();
    // OpenPopup takes an argument, so it needs a lambda where the other shortcuts can pass the
    // method itself.
    entry.parts.button.clicked.Subscribe(daily, [&daily] { daily.OpenPopup(true); });
}

void ConnectDesigns(const Shortcut& entry, DesignManager& designs, MenuManager& menu) {
    designs.notification = AddNoticeDot(entry.parts.Object(), "Dot").Object();
    // A design picked in the popup reaches the menu through this event; the design manager does
    // not need to know the menu.
    designs.selected.Subscribe(menu, &MenuManager::SetBackground);
    entry.parts.button.clicked.Subscribe(designs, &DesignManager::OpenDesignPopup);
}

void AddMenuWheel(SceneObject& canvas, const Shortcut& entry, MenuManager& menu) {
    // The counter is looked up when the callback runs, not now, so menu.coinCounter must be set
    // before the wheel screen first calls it.
    const Ref<SceneObject> wheel = AddWheelScreen(canvas, [&menu] { menu.coinCounter->Render(); });
    Localize(entry.caption, {"Menu", "wheel"});
    AddWheelIcon(entry.parts);
    // The handle is captured by value, because the local one ends with this function.
    entry.parts.button.clicked.Subscribe(menu, [wheel] { wheel->SetActive(true); });
}

LaunchDailyGame& MakeDailyButton(const ButtonParts& parts, Difficulty difficulty, float nameLift) {
    const float height = parts.content.Extent().y;
    // The marks take the rectangle of the gift icon, so gift, check and lock lie on the same spot
    // and would cover one another if shown together. The button must have been made with an icon,
    // as the pointer is not tested.
    const auto addMark = [&](std::string name, std::string_view icon) {
        return &AddPicture(parts.content, std::move(name), parts.icon->Rect(), Icon(icon)).Object();
    };
    const auto addDetail = [&](std::string name) {
        // Everything scales with the height of the content. At 100 units the line sits 10 above
        // the bottom, is 31 high, keeps 85 free at the sides and has text of size 22. The
        // condition and the best score share this line.
        const Place line = Place::BottomStrip(height * 0.1f, height * 0.31f, height * 0.85f);
        return &AddText(parts.content, std::move(name), line, "", height * 0.22f, kWhite);
    };

    auto& launch = parts.Object().Add<LaunchDailyGame>();
    launch.difficulty = difficulty;
    launch.difficultyLabels = {parts.label};
    launch.nameLift = nameLift;
    launch.giftAvailable = parts.icon->Object();
    launch.completedMarker = addMark("Completed", "check");
    launch.lock = addMark("Lock", "lock");
    launch.unlockedLabel = addDetail("Condition");
    launch.bestScoreLabel = addDetail("Best");
    parts.button.clicked.Subscribe(launch, &LaunchDailyGame::ButtonClicked);
    return launch;
}

BuyThemePopup& AddThemeOffer(SceneObject& body, Label& title, float pictureHeight) {
    // Turns fractions of the picture height into units. With a height of 230 the plate is 253 by
    // 230 and starts 34.5 below the top, and the picture is about 170 square.
    const auto share = [&](float x, float y) { return Vec2(x, y) * pictureHeight; };
    const Place top = Place::Pinned(Anchor::kTop, share(0, -0.15f), share(1.1f, 1));
    SceneObject& plate = AddPanel(body, "Plate", top, kMist, 36).Object();
    auto& view = plate.Add<ThemeView>();
    view.nameLabels = {title};
    view.availableIcon = AddPicture(plate, "Picture", Place::Centered(share(0, 0.05f), share(0.74f, 0.74f)),
                                    Picture("sparkle"));
    const CoinPillParts price =
        AddCoinPill(plate, "Price", Place::At(Anchor::kBottom, {}, share(0.78f, 0.29f)));
    price.root.Get<Image>()->color = kInk;
    view.costLabel = price.amount;

    auto& offer = body.Add<BuyThemePopup>();
    offer.themesSettings = ThemeCatalogue();
    offer.themeView = view;
    // The two pages are children of the body, beside the plate, so switching between them leaves
    // the picture and the price alone.
    offer.enoughContainer = body.AddChild("Enough");
    offer.notEnoughContainer = body.AddChild("NotEnough");
    return offer;
}

std::vector<std::pair<Difficulty, Place>> DifficultyTabs(float inset) {
    constexpr float kShare = 1.0f / kDifficulties.size();
    std::vector<std::pair<Difficulty, Place>> tabs;
    for (const Difficulty difficulty : kDifficulties) {
        // The number of tabs made so far gives the left edge: with four difficulties 0, 0.25, 0.5
        // and 0.75.
        const float left = kShare * static_cast<float>(tabs.size());
        // Between stretched anchors the size is added to the span, so it is negative: an inset of
        // 6 gives -12, which is 6 off each side.
        tabs.emplace_back(
            difficulty,
            Place{.size = Vec2(-2 * inset), .anchorMin = {left, 0}, .anchorMax = {left + kShare, 1}});
    }
    return tabs;
}

ThemesSettings ThemeCatalogue() {
    ThemesSettings settings;
    for (const std::string& path : Resources::List("Pictures/Themes")) {
        const Sprite icon(path);
        // One picture serves as both sprites of the theme, and its name is the name of the theme.
        // The order is that of the resource list.
        settings.themes.push_back({icon.Name(), icon, icon});
    }
    return settings;
}

}  // namespace glimmora

#include "scenes/menu/menu_parts.h"

#include "engine/localization/localized_label.h"
#include "engine/platform/display.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "meta/coins/display_player_coins.h"
#include "scenes/wheel/wheel_screen.h"

namespace glimmora {

using namespace kit;

MenuControllers AddMenuControllers() {
    auto& menu = Scenes::Create("MenuManager").Add<MenuManager>();
    auto& daily = Scenes::Create("DailyPuzzleManager").Add<DailyPuzzleManager>();
    daily.shakeAC = {{0, 0}, {0.15f, 1}, {0.4f, -1}, {0.62f, 0.7f}, {0.82f, -0.4f}, {1, 0}};
    daily.bounceAC = {{0, 0, 8}, {0.2f, 1}, {0.42f, 0}, {0.6f, 0.6f}, {0.8f, 0}};
    return {menu, daily};
}

Image& AddMenuBackdrop(SceneObject& canvas, const Sprite& picture) {
    SceneObject& frame = canvas.AddChild("BackdropFrame");
    // On a narrow screen the menu makes the picture 1920 units high, whatever the canvas.
    if (Display::Aspect() <= 0.5f) frame.rect.scale = Vec2(canvas.Extent().y / 1920);
    Image& backdrop = AddBackdrop(frame, picture);
    // A wide screen loses more of the sky than of the scenery.
    backdrop.Rect() = Place::Pinned({0.5f, Display::Aspect() <= 0.5f ? 0.5f : 0.25f}, {}, canvas.Extent());
    return backdrop;
}

void AddMenuWheel(SceneObject& canvas, MenuManager& menu, const ButtonParts& entry) {
    const Ref<SceneObject> wheel = AddWheelScreen(canvas, [&menu] { menu.coinCounter->Render(); });
    AddWheelIcon(entry);
    entry.button.clicked.Subscribe(menu, [wheel] { wheel->SetActive(true); });
}

Label& Localize(Label& label, std::string key) {
    label.Object().Add<LocalizedLabel>(LocalizedString{"Menu", std::move(key)});
    return label;
}

ThemesSettings ThemeCatalogue() {
    ThemesSettings settings;
    for (const std::string& path : Resources::List("Pictures/Themes")) {
        const Sprite icon(path);
        settings.themes.push_back({icon.Name(), icon, icon});
    }
    return settings;
}

}  // namespace glimmora

/*
 * Builds a dialog with a round button each for music and sound, and returns the references that
 * the screen needs to connect them and change their icons.
 */
#include "scenes/dialogs/settings_dialog.h"

#include "puzzle/words/language.h"
#include "puzzle/words/text_keys.h"

namespace glimmora {

using namespace kit;

SettingsDialogParts AddSettingsDialog(SceneObject& canvas, const std::optional<ButtonLook>& extra) {
    // The additional 150 units make room for the extra button, a strip 112 high that starts 44
    // above the bottom.
    const DialogParts dialog = AddDialog(
        canvas, "Settings", {.size = {560, extra ? 550 : 400}, .title = Language::Get(TextKey::kSettings)});
    PopOnShow(dialog);

    const auto addSwitch = [&](std::string name, float x, Color color, std::string_view icon) {
        return AddRoundButton(dialog.body, std::move(name), Place::At(Anchor::kTop, {x, -132}, {156, 156}),
                              color, Icon(icon));
    };
    const ButtonParts music = addSwitch("Music", -110, kViolet, "music");
    const ButtonParts sound = addSwitch("Sound", 110, kTeal, "sound");

    SettingsDialogParts parts{
        .panel = dialog.root.Add<Panel>(),
        .title = dialog.title,
        .close = *dialog.close,
        .music = music.button,
        .sound = sound.button,
        .icons = {music.icon, sound.icon, Icon("music"), Icon("music_off"), Icon("sound"), Icon("sound_off")},
    };
    if (extra) parts.extra.emplace(AddButton(dialog.body, "Extra", Place::BottomStrip(44, 112, 56), *extra));
    dialog.root.SetActive(false);
    return parts;
}

}  // namespace glimmora

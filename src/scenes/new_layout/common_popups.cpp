/*
 * Builds the settings popup, a question with two answers and the rating prompt. Each starts from
 * `AddPopup`, fills the card's body with strips measured from its top or bottom edge, and returns
 * references to what it made. Lasting behaviour sits on the popup's own object, as `SettingsPopup`
 * and `RateManager` do, while the settings and question buttons are left to the caller. Card
 * heights are fixed sums of the strips, so a taller row needs a taller card.
 */
#include "scenes/new_layout/common_popups.h"

#include "core/ui/scene_widgets.h"
#include "core/ui/toggle_widgets.h"
#include "meta/popups/settings_popup.h"
#include "scenes/dialogs/rate_dialog.h"

namespace glimmora::flat {
namespace {

constexpr float kMargin = 56;

/// `key` names both the row's text and its icon.
Toggle& AddSwitchRow(SceneObject& body, std::string name, float top, const std::string& key) {
    SceneObject& row = body.AddChild(name + "Row", Place::TopStrip(top, 132, kMargin));
    const Place iconPlace = Place::Pinned(Anchor::kLeft, {}, {80, 80});
    // The insets clear both neighbours: 108 leaves 28 units after the 80-unit icon, and 180 leaves
    // 24 before the 156-unit switch.
    AddText(row, "Label", Place::Fill({.left = 108, .right = 180}), {"Menu", key}, kButtonText).align =
        Anchor::kLeft;
    Toggle& toggle = AddSwitch(row, std::move(name), Place::Pinned(Anchor::kRight, {}, {156, 84}));
    auto& icons = toggle.Object().Add<EnableOnToggle>();
    // The two icons share one place, so they have to take turns; the toggle's component holds
    // both.
    icons.enabled = kit::AddPicture(row, "On", iconPlace, kit::Icon(key), kit::kSky).Object();
    icons.disabled = kit::AddPicture(row, "Off", iconPlace, kit::Icon(key + "_off"), kit::kSlate).Object();
    return toggle;
}

}  // namespace

SettingsPopupParts AddSettingsPopup(SceneObject& parent, const std::optional<ButtonLook>& extra) {
    // With the extra button the body is 740 - 168 = 572 high and the button starts at 572 - 242 =
    // 330, below the music row's end at 296. Without it the body is 402 high and the version line
    // starts at 318.
    const PopupParts popup = AddPopup(
        parent, "Settings", {.size = {kContentWidth, extra ? 740 : 570}, .title = {"Menu", "settings"}});
    SettingsPopupParts parts{popup, AddSwitchRow(popup.body, "Sound", 24, "sound"),
                             AddSwitchRow(popup.body, "Music", 164, "music")};
    auto& settings = popup.Object().Add<SettingsPopup>();
    settings.soundToggle = parts.sound;
    settings.musicToggle = parts.music;
    if (extra)
        parts.extra = AddButton(popup.body, "Extra", Place::BottomStrip(110, 132, kMargin), *extra).button;

    Label& version = AddText(popup.body, "Version", Place::BottomStrip(32, 52), {}, 34, kit::kMutedInk);
    version.Object().Add<DisplayApplicationVersion>().text = version;
    return parts;
}

QuestionPopupParts AddQuestionPopup(SceneObject& parent, std::string name, const Question& question) {
    // The card grows by exactly what the text moves down. With a picture, it fills 24 to 228 and
    // the text starts at 232; without one, the text starts at 12 and the gap to the answers stays
    // the same.
    const float pictureHeight = question.picture ? 220 : 0;
    const PopupParts popup = AddPopup(parent, std::move(name),
                                      {.size = {kContentWidth, 770 + pictureHeight},
                                       .color = question.color,
                                       .title = question.title,
                                       .closable = false});
    if (question.picture)
        kit::AddPicture(popup.body, "Picture", Place::TopStrip(24, pictureHeight - 16), question.picture);
    return {popup,
            AddParagraph(popup.body, "Question", Place::TopStrip(pictureHeight + 12, 200, kMargin),
                         question.text),
            AddButton(popup.body, "First", Place::BottomStrip(212, kButtonHeight, kMargin),
                      {.text = question.first}),
            AddButton(popup.body, "Second", Place::BottomStrip(kMargin, 132, kMargin),
                      {.color = kit::kMist, .text = question.second})};
}

RateManager& AddRatePopup(SceneObject& parent) {
    const PopupParts popup = AddPopup(
        parent, "RatePrompt",
        {.size = {kContentWidth, 620}, .color = kit::kViolet, .title = {"NewLayout", "rate_question"}});
    auto& prompt = popup.Object().Add<RateManager>();
    // The close button exists here because `closable` keeps its default of true.
    AddRatingPrompt(popup.body, prompt, *popup.close,
                    AddButton(popup.body, "Rate", Place::BottomStrip(kMargin, kButtonHeight, 140),
                              {.text = {"NewLayout", "rate"}})
                        .button);
    return prompt;
}

}  // namespace glimmora::flat

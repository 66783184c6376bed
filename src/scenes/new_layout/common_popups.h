#pragma once

#include "meta/popups/rate_manager.h"
#include "scenes/new_layout/flat_kit.h"

// The popups start closed, and `parent` covers the screen. Buttons that are handed back are not wired.
namespace glimmora::flat {

struct SettingsPopupParts {
    PopupParts popup;
    /// They start as the switches are set.
    Toggle& sound;
    Toggle& music;
    /// One more button under the switches, when the popup was made with one.
    Ref<Button> extra;
};

SettingsPopupParts AddSettingsPopup(SceneObject& parent, const std::optional<ButtonLook>& extra = {});

struct Question {
    LocalizedString title;
    Color color = kit::kCoral;
    Sprite picture;
    LocalizedString text;
    /// The main answer, and the lesser one under it.
    LocalizedString first;
    LocalizedString second;
};

struct QuestionPopupParts {
    PopupParts popup;
    Label& text;
    /// Named "First" and "Second".
    kit::ButtonParts first;
    kit::ButtonParts second;
};

/// A question that must be answered, as for quitting or a lost grid.
QuestionPopupParts AddQuestionPopup(SceneObject& parent, std::string name, const Question& question);

/// The five-star prompt, wired.
RateManager& AddRatePopup(SceneObject& parent);

}  // namespace glimmora::flat

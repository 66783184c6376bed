#pragma once

#include "engine/ui/label.h"

namespace glimmora {

/// The menu's labels that come from the built-in text tables. A scene wires those that it has.
struct MenuTexts {
    /// The quest button's "Level 12".
    Ref<Label> levelPlayBtn;
    Ref<Label> questTxt;
    Ref<Label> themeTxt;
    Ref<Label> noPressureTxt;

    Ref<Label> purchaseQuestionTxt;
    Ref<Label> notEnoughTxt;
    Ref<Label> closeTxt;

    Ref<Label> freeModeTitle;
    Ref<Label> freeModeSubtitle;

    Ref<Label> quitQuestion;
    Ref<Label> quitCancel;
    Ref<Label> quitConfirm;

    Ref<Label> designBtn;
    Ref<Label> designContainerTitle;
    Ref<Label> settingsBtn;
    /// For a multiplayer entry and its badge.
    Ref<Label> multiBtnTxt;
    Ref<Label> tmpComingSoon;
};

namespace Language {
void SetMenuLanguage(const MenuTexts& texts);
}

}  // namespace glimmora

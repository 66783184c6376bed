/*
 * Writes the menu's texts into its labels in one pass, putting the large captions in capitals at
 * run time. The quest button's level text is left out, since MenuManager builds it from the
 * player's record. Nothing here follows a later change of language, so the function has to be
 * called again for that.
 */
#include "meta/menu/menu_texts.h"

#include "engine/platform/locale.h"
#include "puzzle/words/language.h"
#include "puzzle/words/text_keys.h"

namespace glimmora::Language {

void SetMenuLanguage(const MenuTexts& texts) {
    SetText(texts.questTxt, Locale::ToUpper(Get(TextKey::kPlay)));
    SetText(texts.themeTxt, Locale::ToUpper(Get(TextKey::kThemes)));
    // Despite the field's name, this label gets the infinite text; the no-pressure text goes to
    // the free mode subtitle.
    SetText(texts.noPressureTxt, Locale::ToUpper(Get(TextKey::kInfinite)));

    SetText(texts.purchaseQuestionTxt, Get(TextKey::kPurchaseQuestion));
    SetText(texts.notEnoughTxt, Get(TextKey::kNotEnoughCoins));
    SetText(texts.closeTxt, Get(TextKey::kClose));

    SetText(texts.freeModeTitle, Locale::ToUpper(Get(TextKey::kInfinite)));
    SetText(texts.freeModeSubtitle, Get(TextKey::kNoPressure));

    SetText(texts.quitQuestion, Get(TextKey::kExitQuestion));
    SetText(texts.quitCancel, Get(TextKey::kCancel));
    SetText(texts.quitConfirm, Get(TextKey::kYes));

    SetText(texts.designBtn, GetDesign(DesignKey::kDesign));
    SetText(texts.designContainerTitle, GetDesign(DesignKey::kDesign));
    SetText(texts.settingsBtn, Get(TextKey::kSettings));
    SetText(texts.multiBtnTxt, Locale::ToUpper(GetMultiPlayer(MultiplayerKey::kMultiplayer)));
    SetText(texts.tmpComingSoon, GetMultiPlayer(MultiplayerKey::kNew));
}

}  // namespace glimmora::Language

/*
 * Sets up an entry of the word list by putting font and text on its label and then fitting the
 * optional shadow.
 */
#include "puzzle/board/word_placement.h"

#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {
namespace {

constexpr float kShadowPadding = 25;
constexpr float kShadowHeight = 50;

}  // namespace

WordPlacement::WordPlacement(int id, Label& label, std::string shown, Ref<SceneObject> shadow, bool isHidden)
    : text(label), wordId(id), isHiddenWord(isHidden), rect(label.Object()), shadowRect(std::move(shadow)) {
    // The label keeps its own font when there is no dictionary manager or no special font.
    if (const auto& words = DictionnaryManager::instance)
        label.font = words->SpecialFont().value_or(label.font);
    label.text = std::move(shown);
    if (!shadowRect) return;

    shadowImg = shadowRect->Get<Image>();
    shadowImg->SetEnabled(true);
    // Comes last, because the text and font set above decide the width.
    SetShadowSize();
}

void WordPlacement::SetShadowSize() {
    if (shadowRect) shadowRect->rect.size = {text->RenderedSize().x + kShadowPadding, kShadowHeight};
}

}  // namespace glimmora

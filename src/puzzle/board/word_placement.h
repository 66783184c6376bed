#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace glimmora {

/// One entry of the word list under the grid.
struct WordPlacement {
    /// Shows `shown` on the label, in the font of the game's language. The shadow, if any, needs an image.
    WordPlacement(int id, Label& label, std::string shown, Ref<SceneObject> shadow, bool isHidden);

    Ref<Label> text;
    /// The index of the word shown. It changes when the entry takes over a word that was not listed yet.
    int wordId;
    /// Its word is found, and no other was left to take its place.
    bool isCrossed = false;
    /// Its text is fading into another.
    bool isFading = false;
    /// It shows a bonus word as a pattern.
    bool isHiddenWord;
    /// The label's object.
    Ref<SceneObject> rect;
    /// The backing behind the text; empty on a board that has none.
    Ref<SceneObject> shadowRect;
    Ref<Image> shadowImg;
    /// What `RevealWord` shows.
    std::string wordStr;

    /// Fits the shadow to the text.
    void SetShadowSize();
    void RevealWord() { text->text = wordStr; }
};

}  // namespace glimmora

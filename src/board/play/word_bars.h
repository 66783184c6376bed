#pragma once

#include "board/play/letter_grid.h"
#include "engine/ui/image.h"

namespace glimmora {

/// The rounded bars that run over letters: the one under the finger, those of found words, and the markers of
/// hints. The live bar becomes the found word's, and the next selection gets the next colour.
class WordBars : public BoardPiece {
public:
    WordBars(Context context, LetterGrid& grid) : BoardPiece(context), _grid(grid) {}

    struct View {
        /// These two fill the grid's letter layer, and turn with it.
        Ref<SceneObject> highLightContainer;
        Ref<SceneObject> markerContainer;
        /// Fills the dynamic layer. Its frame always matches the board's model.
        Ref<SceneObject> highLightContainerDynamic;
        Template<Image&> highLightPrefab;
        /// Used in turn.
        std::vector<Color> hightLightColors;
        Template<Image&> hintPrefab;
        Template<Image&> revealPrefab;
    } view;

    Color LiveColor() const;
    void ShowLive(IVec2 first, IVec2 last);
    void HideLive();
    /// Leaves the live bar on the grid, with a flash.
    void KeepLive();
    /// Grows the bar of a word that was found on an earlier visit, after those restored before it.
    void Highlight(const WordPlacementData& word);

    /// A reveal's marker covers the word, a hint's its first letter.
    SceneObject& DrawHint(IVec2 first, IVec2 last, bool completeReveal);

    /// After a half turn, so that new bars are drawn the right way up.
    void StraightenLiveFrame() { view.highLightContainerDynamic->SetScreenRotation(0); }

private:
    void Stretch(Image& bar, IVec2 first, IVec2 last) const;
    Image& SettleLive();
    Routine BloopHighLight(Ref<Image> bar);

    LetterGrid& _grid;
    Ref<Image> _live;
    int _settled = 0;
};

}  // namespace glimmora

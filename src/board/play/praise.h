#pragma once

#include <optional>

#include "board/board_piece.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace glimmora {

/// Cheers the third word of a quick streak, and every later one.
class Praise : public BoardPiece {
public:
    using BoardPiece::BoardPiece;

    struct Colors {
        Color main;
        Color shadow;
        Color outline;
        Color ribbon;
    };
    struct View {
        /// The text stands on the ribbon, which rises from its anchor and carries the group.
        Ref<Label> praiseText;
        Ref<Image> ribbon;
        Ref<CanvasGroup> praiseCG;
        /// One set for each praise.
        std::array<Colors, 5> colors;
    } view;

    void SetUp() { view.ribbon->Object().SetActive(false); }
    void CountWord();

private:
    Routine PraiseCoroutine(int index);

    std::optional<double> _lastFoundWord;
    int _streak = 0;
    bool _isPraising = false;
};

}  // namespace glimmora
